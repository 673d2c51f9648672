// Names a file of the data folder in a fatal message, so that a player or a
// packager can find the file that stopped the game.
#pragma once

#include <string>

// The file of the data folder that holds an image: its packed form while
// images are read packed; "" for a texture made from pixels (":name:").
std::string ImageDataFile(const std::string& imagePath);

// "\ndata file: " and where the data folder puts the file (the name as given
// when the folder refuses it), to end a fatal message with; "" for "".
std::string DataFileLine(const std::string& dataPath);
