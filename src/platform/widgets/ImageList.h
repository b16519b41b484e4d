#pragma once

#include <QPixmap>
#include <QString>

#include <vector>

// Square pictures of one size kept side by side in one strip with alpha, and
// taken out by index.
class ImageList {
public:
    ImageList(const QString& stripPath, int size);

    int count() const { return int(m_images.size()); }
    // The picture at index; an empty pixmap outside 0..count() - 1.
    QPixmap pixmap(int index) const;

private:
    std::vector<QPixmap> m_images;
};
