#pragma once
// The cashier's middle panel: the note's kind, who and what it is for, its
// lines (services first, then parts) and the two subtotals. Line rows stay
// alive between redraws and only take the texts that changed, so a long
// note redraws in a small, steady time.
#include <QString>
#include <QWidget>

#include <vector>

class KasirPage;
class QScrollArea;
class QVBoxLayout;
class BarisNotaTampil;
class TumpukBaris;

class PanelNota : public QWidget {
public:
    explicit PanelNota(KasirPage* page);

    void segarkan();
    // The row widgets in shown order (tests).
    const std::vector<BarisNotaTampil*>& baris() const { return _rows; }

private:
    QWidget* _info();
    QWidget* _ringkas();

    KasirPage* _page;
    QVBoxLayout* _l;
    QWidget* _infoW = nullptr;
    QString _kunciInfo;
    QWidget* _kosong;
    QScrollArea* _gulir;
    TumpukBaris* _daftar;
    QWidget* _ringkasW = nullptr;
    std::vector<BarisNotaTampil*> _rows;
};
