#pragma once
// The top bar's branch picker: the active branch's name on a translucent
// box (an amber dot while another branch than the home one is viewed); a
// click runs saatTekan, the shell's branch switch.
#include "widgets/sorot.h"

class PemilihCabang : public Sorot {
    Q_OBJECT
public:
    explicit PemilihCabang(Aksi saatTekan, QWidget* parent = nullptr);

    // Another branch than the home branch is active.
    bool lihatCabangLain() const;
    QString teks() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void segarkan();
};
