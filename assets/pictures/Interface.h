#pragma once

// The pictures of the program's windows: placeholders, splash, advertising
// picture and the wizard pictures, plus the small icons (Icons.h).

#include <QImage>
#include <QString>

namespace pictures {

// Sizes the windows are laid out for (see assets/README.md).
constexpr int PhotoWidth = 140, PhotoHeight = 200;     // DEFAULT.BMP, DEF16.BMP
constexpr int SplashWidth = 480, SplashHeight = 320;   // INTROHI.JPG
constexpr int AdvertWidth = 260, AdvertHeight = 160;   // WERBUNG.BMP
constexpr int WizardWidth = 150, WizardHeight = 250;   // c1..c5.bmp, e1.bmp
constexpr int BannerWidth = 400, BannerHeight = 60;    // b1..b4.bmp
constexpr int WarningSize = 120;                       // b5.bmp

QImage noPhoto(bool lowColour);           // DEFAULT.BMP / DEF16.BMP
QImage splash();                          // INTROHI.JPG
QImage advert();                          // WERBUNG.BMP
QImage assistantPicture(int page);        // c1..c5 (page 1..5)
QImage shoppingPicture();                 // e1
QImage bacPicture(int number);            // b1..b5

bool writeInterface(const QString &dataDir);

} // namespace pictures
