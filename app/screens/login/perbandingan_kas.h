#pragma once
// The box under the quick amounts: the last closing cash and whether the
// counted amount matches it.
#include "services/layanan.h"
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <optional>

class QVariantAnimation;

class PerbandinganKas : public QWidget {
    Q_OBJECT
public:
    explicit PerbandinganKas(QWidget* parent = nullptr);
    void atur(const std::optional<ShiftTerakhir>& terakhir, qint64 nominal);
    QString teksSelisih() const;
    QColor warnaLatar() const { return _latar; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QWidget* _kosong;
    QWidget* _rinci;
    Teks* _saldo;
    Teks* _ditutup;
    Teks* _selisih;
    QColor _latar;
    QVariantAnimation* _anim;
};
