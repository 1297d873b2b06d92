# Runs lintian on the package the package test built: no error and no warning beyond those the
# package overrides with its reasons (paket/lintian-overrides).
#   cmake -DZIEL=<package test's folder> -DLINTIAN=<lintian> -P Lintian.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB paket ${ZIEL}/quirlan_*.deb)
if(NOT paket)
    message(FATAL_ERROR "Kein Paket in ${ZIEL}")
endif()
# Lintian 2.116 leaves a file of its ELF index in the temporary folder on every run: keep it in
# the package test's folder, which that test empties.
set(temporaer ${ZIEL}/lintian)
file(MAKE_DIRECTORY ${temporaer})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${temporaer}
    ${LINTIAN} --fail-on error,warning ${paket} COMMAND_ERROR_IS_FATAL ANY)
