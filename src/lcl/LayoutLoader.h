#pragma once
#include <string>

namespace lcl {

class TForm;

// Builds a form's components from the layout registered under its class
// name with the type "FORMDATA": one group per component, in creation
// order, the form's own group first. An unknown class, property, member,
// event or handler is an error.
void LoadLayout(TForm& form);
// The same from the layout's text.
void LoadLayout(TForm& form, const std::string& layout);

}  // namespace lcl
