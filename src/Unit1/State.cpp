/*
 * Defines each State.def variable at its start value; ResetState assigns those values again.
 */
#include "Unit1/Unit1.h"

namespace Unit1 {

TForm1* Form1 = nullptr;

#define VARIABLE(type, name, start) type name = start;
#include "Unit1/State.def"

void ResetState() {
#define VARIABLE(type, name, start) name = start;
#include "Unit1/State.def"
}

}  // namespace Unit1
