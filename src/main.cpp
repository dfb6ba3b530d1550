/*
 * Registers resources, starts the application, creates both forms in order, then runs its main
 * loop.
 */
#include "Startup.h"
#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "lcl/Application.h"

int main() {
    RegisterResources();
    lcl::Application->Initialize();
    lcl::Application->CreateForm(Unit1::Form1);
    lcl::Application->CreateForm(Unit2::Form2);
    lcl::Application->Run();
    return 0;
}
