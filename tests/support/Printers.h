/*
 * Overloads PrintTo, which GoogleTest finds by argument-dependent lookup, so these must stay in
 * the global namespace with Qt's types.
 */
#pragma once

// GoogleTest, taught to print Qt's values in a failure message.

#include <QDateTime>
#include <QRectF>
#include <QSize>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Milliseconds are printed so that two moments within the same second can be told apart.
inline void PrintTo(const QDateTime& moment, std::ostream* out)
{
    *out << moment.toString(Qt::ISODateWithMs).toStdString();
}

// Size comes before position: QRectF(10, 20, 300, 40) prints as 300 x 40 at 10, 20.
inline void PrintTo(const QRectF& rectangle, std::ostream* out)
{
    *out << rectangle.width() << " x " << rectangle.height() << " at " << rectangle.x() << ", "
         << rectangle.y();
}

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}
