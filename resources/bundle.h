#pragma once

extern "C" void suites_register_resource(void);

// Registers the embedded bundle of layouts and pictures once, whichever
// module asks first.
inline void RegisterBundle() {
    static const bool registered = (suites_register_resource(), true);
    (void)registered;
}
