/*
 * Builds the closing file line of a fatal message; an empty ImageDataFile result passed on to
 * DataFileLine adds nothing.
 */
#include "framework/display/data_file.h"

#include "framework/display/packed_image.h"
#include "platform/platform.h"

std::string ImageDataFile(const std::string& imagePath) {
    // front() is undefined on an empty string, so emptiness is tested first.
    if (imagePath.empty() || imagePath.front() == ':') return "";
    return usePackedImages ? PackedImagePath(imagePath) : imagePath;
}

std::string DataFileLine(const std::string& dataPath) {
    if (dataPath.empty()) return "";
    return "\ndata file: " + ResolveDataPath(dataPath).value_or(dataPath);
}
