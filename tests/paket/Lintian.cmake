# Runs lintian on the package the package test built: no error and no warning beyond those the
# package overrides with its reasons (paket/lintian-overrides).
#   cmake -DZIEL=<package test's folder> -DLINTIAN=<lintian> -P Lintian.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB paket ${ZIEL}/quirlan_*.deb)
if(NOT paket)
    message(FATAL_ERROR "Kein Paket in ${ZIEL}")
endif()
execute_process(COMMAND ${LINTIAN} --fail-on error,warning ${paket} COMMAND_ERROR_IS_FATAL ANY)
