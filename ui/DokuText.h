#pragma once

// The help text comes from the form, which the window and the page share.
#include "formular/DokuText.h"
