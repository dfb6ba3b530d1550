/*
 * Defines the base exception's constructor, which keeps the message it is given.
 */
#include "rtl/Exceptions.h"

#include <utility>

namespace rtl {

Exception::Exception(std::string message) : message_(std::move(message)) {}

}  // namespace rtl
