#pragma once
// Files of the data folder as the tests make and read them, relative to the
// window's working folder.
#include <map>
#include <string>

#include "Unit1/Unit1.h"

namespace pupilfiles {

inline const std::string eleves = "Eleves/KOLVAN/";
inline const std::string param = "Eleves/KOLVAN/Param/";

// A parameter file's bytes: the nine parameters, a line each.
std::string ParameterText(const Unit1::Parametres& parameters);

// Every entry under the working folder: path -> content, "<folder>", or
// "-> target" for a link.
std::map<std::string, std::string> Tree();

// Whether the process holds a file of that path open.
bool HeldOpen(const std::string& path);

}  // namespace pupilfiles
