#pragma once

class QCoreApplication;

// Gives Qt's own widgets German texts (the edit field's context menu, for
// one) from Qt's translation qtbase_de, when it is installed. Without it they
// stay English. The translator belongs to `app`.
void InstallGermanTranslation(QCoreApplication& app);
