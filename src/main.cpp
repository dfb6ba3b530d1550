#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "lcl/Application.h"
#include "lcl/Resources.h"

int main() {
    lcl::RegisterResource("MAINICON", "ICO", "/suites/pictures/suites.ico");
    lcl::Application->Initialize();
    lcl::Application->CreateForm(Unit1::Form1);
    lcl::Application->CreateForm(Unit2::Form2);
    lcl::Application->Run();
    return 0;
}
