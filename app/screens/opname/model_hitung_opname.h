#pragma once
// The opname editor's rows as a table model: the rows the state's filter
// shows, one column per cell of the layout. Texts follow the row
// arithmetic of BarisOpname; a typed count goes back to the state through
// setData. The whole model resets when the rows or the filter change; a
// count typed into one row repaints that row only.
#include <QAbstractTableModel>
#include <QColor>

class OpnamePageState;
struct BarisOpname;

class ModelHitungOpname : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Kolom { kPilih, kKode, kNama, kSistem, kTertahan, kTersedia, kJarak, kHitung, kTotal, kSelisih, kAksi, jumlahKolom };
    enum Peran { PeranDipilih = Qt::UserRole + 1, PeranIndeks };

    explicit ModelHitungOpname(OpnamePageState* s, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display: the cell's text; ForegroundRole: the difference's colour;
    // EditRole of the count: its digits; PeranDipilih: the part is selected;
    // PeranIndeks: the row's index in the state's rows.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The count column of a draft: an empty text uncounts, digits count,
    // anything else uncounts.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The title of the count column in the state's mode.
    QString judulHitung() const;
    // "—" for none, "+3", "0", "-2".
    static QString teksSelisih(const std::optional<qint64>& s);
    // Grey uncounted, green matching, red short, blue over.
    static QColor warnaSelisih(const std::optional<qint64>& s);
    // Of a posted row: "", "sesuai", "disesuaikan +3".
    static QString teksPenyesuaian(const BarisOpname& b);

private:
    void _reset();
    void _satuBaris(int i);

    OpnamePageState* _s;
};
