#include "minimap/view/TMinimapVisibleArea.h"

#include <cmath>

namespace dravo::minimap {

TMinimapVisibleArea::TMinimapVisibleArea() = default;

TMinimapVisibleArea::~TMinimapVisibleArea() = default;

float TMinimapVisibleArea::scale() const
{
    return std::pow(2.0f, m_ZoomLevel);
}

void TMinimapVisibleArea::setTopLeft(int x, int y, int floor)
{
    m_X = x;
    m_Y = y;
    m_Floor = floor;
    updateTransform();
}

void TMinimapVisibleArea::updateTransform()
{
    const float c = scale();
    const float d = std::floor(static_cast<float>(m_X) * c);
    const float e = std::floor(static_cast<float>(m_Y) * c);
    m_ViewMatrix.setToIdentity();
    m_ViewMatrix.scale(c);
    m_ViewMatrix.translate(-d / c, -e / c);
}

void TMinimapVisibleArea::recalculateVisibleArea()
{
    const int centreX = m_X + m_Width / 2;
    const int centreY = m_Y + m_Height / 2;
    const float c = scale();
    m_Width = static_cast<int>(std::round(static_cast<float>(m_PixelWidth) / c));
    m_Height = static_cast<int>(std::round(static_cast<float>(m_PixelHeight) / c));
    setTopLeft(centreX - m_Width / 2, centreY - m_Height / 2, m_Floor);
}

void TMinimapVisibleArea::setPixelSize(int width, int height)
{
    m_PixelWidth = width;
    m_PixelHeight = height;
}

void TMinimapVisibleArea::setZoomLevel(float zoomLevel)
{
    m_ZoomLevel = zoomLevel;
}

} // namespace dravo::minimap
