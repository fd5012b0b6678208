/*
 * Keeps one boolean in the user's settings store; Load gives false until a Save has written the
 * key.
 */
#include "app/dotviewsetting.h"

#include <QSettings>

namespace dotviewsetting {

namespace {
const char* const Key = "preview/dotView";
}

bool Load() { return QSettings(QStringLiteral("HmiEditor"), QStringLiteral("hmi-editor")).value(Key, false).toBool(); }

void Save(bool on) { QSettings(QStringLiteral("HmiEditor"), QStringLiteral("hmi-editor")).setValue(Key, on); }

}  // namespace dotviewsetting
