#pragma once

// Registers the embedded bundle of layouts and pictures with GIO.
extern "C" void suites_register_resource(void);
