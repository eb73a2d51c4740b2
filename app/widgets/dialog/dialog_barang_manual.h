#pragma once
// The non-catalog item dialog's content (dialog_pembelian::tampilkanDialogBarangManual).
#include "data/pembelian.h"
#include "widgets/isian.h"
#include "widgets/pilih.h"

#include <QList>
#include <QWidget>

#include <optional>

// What is typed, as typed; hasil() reads it into a line.
struct StatusBarangManual {
    QList<SatuanRuvo> satuan;
    QString nama;
    QString qty = QStringLiteral("1");
    QString harga; // plain digits
    std::optional<qint64> satuanId; // the first unit's, none for no units
    bool dicoba = false; // an add was refused: missing fields show

    // The line, or none while a field is missing or below 1.
    std::optional<BarisBelanja> hasil() const;
};

class IsiBarangManual : public QWidget {
    Q_OBJECT
public:
    explicit IsiBarangManual(QList<SatuanRuvo> satuan, QWidget* parent = nullptr);
    const StatusBarangManual& status() const { return _s; }
    // The add step: answers the line, or marks what is missing.
    void ok();

private:
    Pilih<qint64>::Param paramSatuan();
    Isian::Param paramNama();
    Isian::Param paramQty();
    Isian::Param paramHarga();
    void _segarkan();

    StatusBarangManual _s;
    Isian* _nama = nullptr;
    Pilih<qint64>* _pilihSatuan = nullptr;
    Isian* _qty = nullptr;
    Isian* _harga = nullptr;
};
