#pragma once

#include "AtlasLayout.h"

#include <QString>

namespace demobook {

// The XML that names the regions of an atlas picture, as the program's atlas loader reads it.
class AtlasDescription
{
public:
    static QString text(const QString &imageFileName, const AtlasLayout &layout);
};

} // namespace demobook
