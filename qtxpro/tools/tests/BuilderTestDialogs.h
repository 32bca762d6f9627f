// The expression builder's dialogs for tests: the not-found messages are
// kept instead of shown.
#pragma once

#include <QStringList>

#include "qtxpro/tools/FormExpressionBuilder.h"

namespace parlino::tooltest {

class RecordingBuilderDialogs : public TExpressionBuilderDialogs {
 public:
  explicit RecordingBuilderDialogs(QStringList* messages) : messages_(messages) {}
  void NoPhrasesFound(QWidget*, const QString&, const QString& message) override {
    messages_->append(message);
  }

 private:
  QStringList* messages_;
};

}  // namespace parlino::tooltest
