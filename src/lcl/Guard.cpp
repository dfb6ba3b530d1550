#include "lcl/Guard.h"

#include <exception>

#include "lcl/Dialogs.h"
#include "rtl/Exceptions.h"

namespace lcl {

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const rtl::Exception& e) {
        ShowException(e.Message());
    } catch (const std::exception& e) {
        ShowException(e.what());
    }
}

void Fire(TNotifyEvent handler, TObject* sender) {
    if (handler) RunHandler([&] { handler(sender); });
}

}  // namespace lcl
