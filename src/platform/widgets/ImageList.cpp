#include "widgets/ImageList.h"

ImageList::ImageList(const QString& stripPath, int size)
{
    const QPixmap strip(stripPath);
    for (int left = 0; size > 0 && left + size <= strip.width(); left += size)
        m_images.push_back(strip.copy(left, 0, size, size));
}

QPixmap ImageList::pixmap(int index) const
{
    return index >= 0 && index < count() ? m_images[std::size_t(index)] : QPixmap();
}
