// The floor for start-up: a bare Qt program with the same kinds and numbers
// of widgets as Trigon, at the same places, and nothing of Trigon's own (no
// forms from designs, no fonts by name, no icon, no drawing surface until a
// paint). tools/bench times both side by side.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

// An image shown in a widget, as the plane shows its surface.
class ImageView : public QWidget {
 public:
  explicit ImageView(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    if (image_.size() != size()) {
      image_ = QImage(size(), QImage::Format_RGB32);
      image_.fill(Qt::white);
    }
    QPainter(this).drawImage(0, 0, image_);
  }

 private:
  QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);

  QWidget plane;
  plane.setWindowTitle("Plane");
  plane.resize(466, 453);
  plane.move(301, 48);
  ImageView view(&plane);
  view.setGeometry(plane.rect());

  QWidget panel;
  panel.setWindowTitle("Panel");
  panel.resize(183, 303);
  panel.move(109, 47);
  for (int i = 0; i < 3; ++i)
    (new QPushButton("Button", &panel))->setGeometry(7 + 60 * i, 13, 50, 27);
  for (int i = 0; i < 10; ++i)
    (new QLineEdit("-20", &panel))->setGeometry(30 + 78 * (i % 2), 78 + 26 * (i / 2), 65, 21);
  (new QCheckBox(&panel))->setGeometry(10, 254, 14, 13);
  for (int i = 0; i < 9; ++i) (new QLabel("A=", &panel))->setGeometry(4, 52 + 22 * i, 20, 20);

  plane.show();  // the plane first, then the panel, as Trigon does
  panel.show();
  return app.exec();
}
