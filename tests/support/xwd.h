// Window dumps of the X server (the file format of xwd), for tests that
// compare a real window with the headless console's picture.
#pragma once

#include <string>

#include "raster/raster.h"

// Reads a ZPixmap of 24 or 32 bits per pixel, the form of a true-colour X
// server's window dump, into RGB. False, with the reason, when it cannot.
bool ReadXwd(const std::string& path, Image& image, std::string& error);
