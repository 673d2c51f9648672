// When this program was built, as "YYYY-MM-DD HH:MM".
#pragma once

#include <string>

std::string BuildStamp();
