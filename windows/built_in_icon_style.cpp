/*
 * Answers requests for two standard icons, the dialog close button and the toolbar extension
 * button, from the pictures built into Qt, and passes the rest to the base style. It does so only
 * when that base is Fusion. standardIcon() asks BuiltInIcon() first and takes a null icon as no
 * answer, so a missing picture also ends at the base style. Icons read from Qt's pictures are kept
 * in mRead.
 */
#include "built_in_icon_style.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>
#include <initializer_list>

#include "painted_icon_engine.h"

namespace zorvane {

namespace {

QString PicturePath(const QString& prefix, int size) {
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1%2.png")
        .arg(prefix)
        .arg(size);
}

QImage ReadPng(const QString& path) {
    QImageReader reader(path, "png");
    // The format is named and detection is off, so readers for other image formats are not tried.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

// Qt's pictures of an icon at its sizes, read now; a null icon when one of them does not read.
QIcon ReadPictures(const QString& prefix, std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        const QImage picture = ReadPng(PicturePath(prefix, size));
        if (picture.isNull()) {
            return {};
        }
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

// The same for square pictures, each read when first asked for: the large ones only serve
// screens with more pixels to the inch.
QIcon ReadSquarePicturesOnDemand(const QString& prefix, std::initializer_list<int> sizes) {
    for (const int size : sizes) {
        // Only existence is checked here, as the pictures are read later, when it is too late to
        // return a null icon.
        if (!QFile::exists(PicturePath(prefix, size))) {
            return {};
        }
    }
    // The QIcon owns the engine. The prefix is captured by value because the reader outlives this
    // call.
    return QIcon(new PaintedIconEngine(
        sizes, [prefix](int size) { return ReadPng(PicturePath(prefix, size)); }));
}

bool RightToLeft(const QStyleOption* option) {
    return option != nullptr ? option->direction == Qt::RightToLeft
                             : QGuiApplication::isRightToLeft();
}

}  // namespace

BuiltInIconStyle::BuiltInIconStyle(QStyle* base)
    : QProxyStyle(base),
      mFusion(baseStyle()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0) {}

QIcon BuiltInIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                     const QWidget* widget) const {
    const QIcon icon = BuiltInIcon(standardIcon, option);
    return icon.isNull() ? QProxyStyle::standardIcon(standardIcon, option, widget) : icon;
}

QIcon BuiltInIconStyle::BuiltInIcon(StandardPixmap standardIcon, const QStyleOption* option) const {
    if (!mFusion) {
        return {};
    }
    if (standardIcon == SP_DialogCloseButton) {
        // Fusion takes the desktop icon theme's close icon where there is one.
        if (QGuiApplication::desktopSettingsAware() && !QIcon::themeName().isEmpty()) {
            // Looked up at each request and not remembered, so a change of icon theme is followed.
            QIcon themed = QIcon::fromTheme(QStringLiteral("window-close"));
            if (!themed.isNull()) {
                return themed;
            }
        }
        return Remembered(standardIcon, [] {
            return ReadSquarePicturesOnDemand(QStringLiteral("standardbutton-close-"),
                                              {16, 32, 128});
        });
    }
    // Direction is checked before Remembered(), whose key is the icon alone; a right-to-left
    // request goes to the base style.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton && !RightToLeft(option)) {
        return Remembered(standardIcon, [] {
            return ReadPictures(QStringLiteral("toolbar-ext-h-"), {8, 16, 32});
        });
    }
    return {};
}

QIcon BuiltInIconStyle::Remembered(StandardPixmap standardIcon,
                                   const std::function<QIcon()>& read) const {
    // Reads at most once for each icon: a null result is kept too and not tried again.
    auto [at, added] = mRead.try_emplace(standardIcon);
    if (added) {
        at->second = read();
    }
    return at->second;
}

}  // namespace zorvane
