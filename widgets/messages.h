// The editor's messages: a box with one OK button that does not block, so
// timers (a transfer, the simulated panel's clock) go on; or, when a test
// has set one, the sink that collects them instead.
#pragma once

#include <QString>
#include <functional>

class QWidget;

using MessageSink = std::function<void(const QString& title, const QString& text)>;

void ShowMessage(QWidget* parent, const MessageSink& sink, const QString& title, const QString& text);
