#pragma once

#include <stdexcept>

namespace Veltra::VeltraCore::Scripts::Exceptions {

/// The base of the SDK's own errors.
class VSdkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Veltra::VeltraCore::Scripts::Exceptions
