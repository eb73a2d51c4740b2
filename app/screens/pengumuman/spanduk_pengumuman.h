#pragma once
// The announcements not yet closed, one banner strip each, under the
// shell's top bar.
#include <QList>
#include <QWidget>

class StripSpanduk;

class SpandukPengumuman : public QWidget {
    Q_OBJECT
public:
    explicit SpandukPengumuman(QWidget* parent = nullptr);
    const QList<StripSpanduk*>& strip() const { return _strip; }

private:
    void _segarkan();

    QList<StripSpanduk*> _strip;
};
