// The main window's left column: photo size and list height for a given window height.
#include "core/view/LeftColumn.h"

#include <algorithm>

namespace tarvo::view {

namespace {

constexpr int kPhotoLeft = 41, kPhotoTop = 45, kPhotoWidth = 140, kPhotoHeight = 200;
constexpr int kEditBelowPhoto = 8;  // photo bottom to the type-ahead field
constexpr int kListBelowEdit = 30;  // field top to list top
constexpr int kBelowList = 42;      // arrow buttons, count label and the frame under the list

} // namespace

LeftColumn LayOutLeftColumn(int panelHeight, int rowHeight)
{
    const int fixed = kPhotoTop + kEditBelowPhoto + kListBelowEdit + kBelowList;
    const int photoHeight = std::clamp(panelHeight - fixed - kMinListRows * rowHeight, 0, kPhotoHeight);
    LeftColumn c;
    c.photoHeight = photoHeight;
    c.photoWidth = photoHeight * kPhotoWidth / kPhotoHeight;
    c.photoLeft = kPhotoLeft + (kPhotoWidth - c.photoWidth) / 2;
    c.photoTop = kPhotoTop;
    c.editTop = kPhotoTop + photoHeight + kEditBelowPhoto;
    c.listTop = c.editTop + kListBelowEdit;
    c.listHeight = rowHeight > 0 ? std::max(0, panelHeight - c.listTop - kBelowList) / rowHeight * rowHeight : 0;
    return c;
}

} // namespace tarvo::view
