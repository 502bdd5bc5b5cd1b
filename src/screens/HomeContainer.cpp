#include "screens/HomeContainer.h"

namespace screens {

HomeContainer::HomeContainer() = default;

HomeContainer::~HomeContainer() = default;

} // namespace screens
