#pragma once

#include <QMetaType>
#include <QString>

#include <memory>

class QImage;

namespace dravo::sprites {

// A sprite sheet is named by its file name in the content catalog.
using TSpritesheetID = QString;
using TSpritesheetPointer = std::shared_ptr<QImage>;

} // namespace dravo::sprites

Q_DECLARE_METATYPE(dravo::sprites::TSpritesheetPointer)
