#pragma once

class QComboBox;
class QLineEdit;

namespace zq {

// Names the level panel's fields for a screen reader, which otherwise reads the boxes by their value
// and the edits by nothing. The labels above them are not made their buddies: a buddy would take the
// "&" of "Level number & name :" for an access key.
void NamePanelFields(QLineEdit* levelNumber, QLineEdit* levelName, QComboBox* bonus, QComboBox* object,
                     QComboBox* shots);

} // namespace zq
