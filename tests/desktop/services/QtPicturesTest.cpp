/*
 * Tests desktop::QtPictures. CanLoad must be true only for a picture that decodes in full, and
 * SizeOf gives the width and height, or nothing when the file is not a picture. It checks a saved
 * PNG, a copy cut short, a missing file and text under a picture extension. It also checks a
 * folder whose name is not valid UTF-8, where desktop::LoadPicture is tested as well.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <filesystem>

#include "desktop/PictureFiles.h"
#include "desktop/services/QtPictures.h"
#include "support/TempFolder.h"

TEST(QtPictures, LoadsWholePicturesOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString photo = dir.filePath(QStringLiteral("photo.png"));
    QImage image(72, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(photo));

    desktop::QtPictures pictures;
    EXPECT_TRUE(pictures.CanLoad(photo.toStdString()));
    EXPECT_EQ(pictures.SizeOf(photo.toStdString()), (platform::PictureSize{72, 48}));

    // A header that promises a picture whose data is cut off does not load.
    QFile file(photo);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first 40 bytes are copied, so the copy begins as the original does but its data ends
    // early.
    const QByteArray head = file.read(40);
    file.close();
    const QString cut = dir.filePath(QStringLiteral("cut.png"));
    QFile cutFile(cut);
    ASSERT_TRUE(cutFile.open(QIODevice::WriteOnly));
    cutFile.write(head);
    cutFile.close();
    EXPECT_FALSE(pictures.CanLoad(cut.toStdString()));

    // A missing file cannot be loaded either.
    EXPECT_FALSE(pictures.CanLoad(dir.filePath(QStringLiteral("missing.jpg")).toStdString()));
    const QString text = dir.filePath(QStringLiteral("notes.jpg"));
    QFile textFile(text);
    ASSERT_TRUE(textFile.open(QIODevice::WriteOnly));
    textFile.write("not a picture");
    textFile.close();
    // A picture extension is not enough: the contents decide.
    EXPECT_FALSE(pictures.CanLoad(text.toStdString()));
    EXPECT_EQ(pictures.SizeOf(text.toStdString()), std::nullopt);
}

TEST(QtPictures, LoadsFromAFolderOfAnyName) {
    // A Latin-1 byte in the folder's name, as old archives unpack it: no UTF-8 name for Qt.
    testing_support::TempFolder temp;
    const std::filesystem::path folder = temp.Path() / "Spiel_\xe4";
    std::filesystem::create_directories(folder);
    QImage image(72, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    // The picture is saved under a plain path through QString first, then moved into the odd
    // folder by std::filesystem, which keeps the name's bytes as they are.
    ASSERT_TRUE(image.save(QString::fromStdString((temp.Path() / "photo.png").string())));
    std::filesystem::rename(temp.Path() / "photo.png", folder / "photo.png");

    desktop::QtPictures pictures;
    // The path is passed as a std::filesystem::path, not built through a QString.
    EXPECT_TRUE(pictures.CanLoad(folder / "photo.png"));
    EXPECT_EQ(pictures.SizeOf(folder / "photo.png"), (platform::PictureSize{72, 48}));
    EXPECT_EQ(desktop::LoadPicture((folder / "photo.png").string()).size(), QSize(72, 48));
}
