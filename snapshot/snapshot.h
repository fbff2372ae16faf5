// Pictures of the screen: the rasterised screen scaled to the 4:3 shape a
// monitor showed, written as PNG.
#pragma once

#include <string>

#include "raster/raster.h"

bool WritePng(const Image& image, const std::string& path, std::string& error);

// Loads the font for the screen, renders, scales and writes the PNG.
bool WriteScreenPng(const Screen& screen, const std::string& path, std::string& error, int width = 640,
                    const std::string& fontDir = kConsoleFontDir);
