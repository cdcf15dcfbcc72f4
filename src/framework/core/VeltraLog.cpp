/*
 * Describes an exception by its demangled dynamic class, so one caught as `std::exception` still
 * shows its derived type.
 */
#include "framework/core/VeltraLog.h"

#include <boost/core/demangle.hpp>

#include <typeinfo>

namespace Veltra::VeltraCore::Scripts::Logs {

std::string ErrorText(const std::exception& error) {
    return fmt::format("{}: {}", boost::core::demangle(typeid(error).name()), error.what());
}

}  // namespace Veltra::VeltraCore::Scripts::Logs
