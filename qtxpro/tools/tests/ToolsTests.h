// The Qt Test classes of qtxtools, run one after another by main.cpp.
#pragma once

#include <QObject>

namespace parlino {

QObject* NewDictionaryBrowserPanelTest();

}  // namespace parlino
