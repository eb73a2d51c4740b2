#pragma once
// The step indicator above the login card: "Masuk akun", "Buka shift".
#include "screens/login/status_login.h"
#include "widgets/kit_fwd.h"

#include <QList>
#include <QWidget>

class BulatLangkah;

class LangkahAtas : public QWidget {
    Q_OBJECT
public:
    explicit LangkahAtas(QWidget* parent = nullptr);
    void segarkan(const StatusLogin& s);
    // The labels shown, in order.
    QStringList label() const;
    // How many steps count as done.
    int selesai() const { return _selesai; }

private:
    QList<BulatLangkah*> _bulat;
    QList<Teks*> _label;
    QList<QWidget*> _pemisah;
    int _selesai = 0;
};
