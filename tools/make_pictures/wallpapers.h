#pragma once
// The sixteen background and grid wallpapers "WP1" to "WP16": soft, light patterns that text
// stays readable on.

#include <QImage>

constexpr int WallpaperCount = 16;
constexpr int WallpaperWidth = 800;
constexpr int WallpaperHeight = 600;

QImage wallpaper(int number);

// The light texture also used as the About window's own background.
QImage linenTexture(QSize size, quint32 seed);
