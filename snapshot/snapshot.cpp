/*
 * Writes an image to a PNG file, and turns a screen into one by loading the font for its mode,
 * drawing, scaling and writing.
 */
#include "snapshot/snapshot.h"

#include <png.h>

bool WritePng(const Image& image, const std::string& path, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // A row stride of 0 tells libpng the rows are packed, as Image stores them.
  if (png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(), 0, nullptr) == 0) {
    error = "cannot write " + path + ": " + png.message;
    return false;
  }
  return true;
}

bool WriteScreenPng(const Screen& screen, const std::string& path, std::string& error, int width,
                    const std::string& fontDir) {
  const auto font = LoadCp437Font(FontHeightFor(screen.mode), error, fontDir);
  if (!font) return false;
  return WritePng(ScaleToMonitor(RenderScreen(screen, *font), width), path, error);
}
