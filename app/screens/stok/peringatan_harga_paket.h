#pragma once
// PeringatanHargaPaket: the above-normal warnings of a package's tariffs,
// "Mobil: …" and "Motor: …" in amber boxes, each only when set. The package
// editor and the per-branch tariff dialog show it.
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <optional>

class PeringatanHargaPaket : public QWidget {
    Q_OBJECT
public:
    explicit PeringatanHargaPaket(QWidget* parent = nullptr);
    void atur(const std::optional<QString>& mobil, const std::optional<QString>& motor);

private:
    QWidget* _kotakMobil;
    Paragraf* _mobil;
    QWidget* _kotakMotor;
    Paragraf* _motor;
};
