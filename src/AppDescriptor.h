#pragma once

#include "platform/runtime/ApplicationDescriptor.h"

// The values of this book's application descriptor.
namespace AppDescriptor {
platform::runtime::ApplicationDescriptor compiledIn();
}
