#pragma once
// The optional values that data-driven tests take as columns, declared once:
// several tests compiled as one unit may use the same one.
#include <QMetaType>
#include <QString>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<double>)
