// The read-only notice and the check every data-changing command makes first.
#pragma once

#include <QString>

namespace tarvo {

class MessageDialog;

// The text every data-changing command shows in read-only mode: which folder
// is read-only and how to get a copy that can be changed. `dataDirectory`
// ends in '/'.
QString readOnlyNoticeText(const QString &dataDirectory);

// The one check every data-changing command makes first: in read-only mode
// it shows the notice in the message box and returns true, and the caller
// then does nothing. Otherwise it returns false at once.
bool refusedReadOnly(bool readOnly, MessageDialog &messages);

} // namespace tarvo
