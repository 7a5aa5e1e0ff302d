// The user media database: record layout of BENU.DAT, reading damaged files, safe writing and the
// editor's navigation over the list.
#include "media/MediaDatabase.h"
#include "support/ShortWrite.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Fills every field, so a record built from it exercises the whole layout. The line break in the
// remarks matters: it is "\n" in memory and "\r\n" on disk.
UserMedium medium(const QString &name, bool liquid = true)
{
    UserMedium m;
    m.name = name;
    m.liquid = liquid;
    m.temperature = QStringLiteral("20");
    m.pressure = QStringLiteral("1500");
    m.density = QStringLiteral("998,2");
    m.viscosity = QStringLiteral("1002");
    m.remarks = QStringLiteral("Zeile 1\nZeile 2");
    return m;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // EXPECT instead of ASSERT, because a fatal assertion returns without a value and cannot stand
    // in a function with a result. After a failed open the returned array is empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Replaces the whole file. A failed assertion leaves this helper but not the calling test.
void putBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

UserMediaList names(std::initializer_list<const char *> list)
{
    UserMediaList media;
    for (const char *name : list)
        media.append(medium(QString::fromUtf8(name)));
    return media;
}

} // namespace

TEST(UserMediumRecord, LayoutIsByteExact)
{
    UserMedium m = medium(QStringLiteral("Öl €"), true);
    const QByteArray bytes = EncodeUserMedium(m);
    // Six texts of one length byte plus 255 characters, and one byte for the liquid flag: 6 · 256
    // + 1 = 1537. The flag sits at 256 behind the name, which is why the later fields start at
    // 257, 513 and so on.
    ASSERT_EQ(bytes.size(), 1537);
    // Name: length byte, then Windows-1252 characters, then zeros.
    EXPECT_EQ(quint8(bytes[0]), 4);
    // The euro sign as 0x80 tells Windows-1252 from Latin-1, which has no such character.
    EXPECT_EQ(bytes.mid(1, 4), QByteArray("\xD6l \x80"));
    EXPECT_EQ(bytes.mid(5, 251), QByteArray(251, '\0'));
    EXPECT_EQ(bytes[256], 1);
    struct Field
    {
        int offset;
        QByteArray text;
    };
    const Field fields[] = {
        {257, "20"}, {513, "1500"}, {769, "998,2"}, {1025, "1002"}, {1281, "Zeile 1\r\nZeile 2"}};
    for (const Field &field : fields) {
        SCOPED_TRACE(field.offset);
        // Lengths above 127 would turn negative where char is signed, so the byte is read as
        // unsigned.
        EXPECT_EQ(quint8(bytes[field.offset]), field.text.size());
        EXPECT_EQ(bytes.mid(field.offset + 1, field.text.size()), field.text);
        EXPECT_EQ(bytes.mid(field.offset + 1 + field.text.size(), 255 - field.text.size()),
                  QByteArray(255 - field.text.size(), '\0'));
    }
    // Reading undoes the conversion of line ends, so the record equals the one it was made from.
    EXPECT_EQ(DecodeUserMedium(bytes), m);
    m.liquid = false;
    EXPECT_EQ(EncodeUserMedium(m)[256], 0);
}

TEST(UserMediumRecord, ReadingIgnoresBytesAfterTheTextAndTakesOnlyOneAsLiquid)
{
    // Filler that is neither zero nor a length meant by the test: if reading ran past a length
    // byte, the letter U would appear in the texts.
    QByteArray bytes(1537, '\x55');
    for (int offset : {0, 257, 513, 769, 1025, 1281})
        bytes[offset] = 0;
    bytes[0] = 3;
    bytes.replace(1, 3, "Gas");
    const struct
    {
        char state;
        bool liquid;
    } states[] = {{1, true}, {0, false}, {2, false}, {'\xFF', false}};
    // Liquid means exactly 1. A test for "not zero" would also take 2 and 0xFF.
    for (const auto &state : states) {
        bytes[256] = state.state;
        const UserMedium m = DecodeUserMedium(bytes);
        EXPECT_EQ(m.name, QStringLiteral("Gas"));
        EXPECT_EQ(m.liquid, state.liquid) << int(state.state);
        EXPECT_TRUE(m.temperature.isEmpty());
        EXPECT_TRUE(m.remarks.isEmpty());
    }
    // A full length byte reads all 255 characters.
    bytes[1281] = char(255);
    EXPECT_EQ(DecodeUserMedium(bytes).remarks, QString(255, QChar(0x55)));
}

TEST(UserMediumRecord, LongTextsAreCutTo255Characters)
{
    UserMedium m = medium(QString(300, QLatin1Char('x')));
    m.remarks = QString(200, QLatin1Char('a')) + QStringLiteral("\n") + QString(100, QLatin1Char('b'));
    const UserMedium stored = NormalizedUserMedium(m);
    EXPECT_EQ(stored.name, QString(255, QLatin1Char('x')));
    // The line break takes two bytes on disk.
    EXPECT_EQ(stored.remarks,
              QString(200, QLatin1Char('a')) + QStringLiteral("\n") + QString(53, QLatin1Char('b')));
    EXPECT_EQ(quint8(EncodeUserMedium(m)[1281]), 255);
}

TEST(UserMediumRecord, CharactersOutsideTheCodePageDoNotBreakTheRecord)
{
    const UserMedium stored = NormalizedUserMedium(medium(QStringLiteral("Wasser 水")));
    EXPECT_EQ(stored.name.left(7), QStringLiteral("Wasser "));
    // The foreign character becomes one substitute character; which one is left open. This is
    // conversion alone: saving a list refuses such characters beforehand.
    EXPECT_EQ(stored.name.size(), 8);
    EXPECT_EQ(EncodeUserMedium(stored).size(), 1537);
}

// Gives each test its own temporary directory, removed afterwards. path() names the file but does
// not create it, so a test starts with no database.
class UserMediaFile : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("BENU.DAT")); }
};

TEST_F(UserMediaFile, MissingFileGivesAnEmptyListWithoutAProblem)
{
    const UserMediaLoad load = ReadUserMedia(path());
    EXPECT_TRUE(load.media.isEmpty());
    // A missing file has a status of its own and yields no message, unlike a damaged or unreadable
    // one.
    EXPECT_EQ(load.status, UserMediaLoad::Status::Missing);
    EXPECT_TRUE(UserMediaLoadProblem(load, path()).isEmpty());
}

TEST_F(UserMediaFile, WritesAndReadsRecordsInListOrder)
{
    // The repeated name is deliberate: records are told apart by position, so duplicates must
    // survive and nothing may be sorted on the way.
    const UserMediaList media = {medium(QStringLiteral("Wasser")), medium(QStringLiteral("Luft"), false),
                                 medium(QStringLiteral("Wasser"))};
    ASSERT_TRUE(WriteUserMedia(path(), media));
    EXPECT_EQ(fileBytes(path()).size(), 3 * 1537);
    const UserMediaLoad load = ReadUserMedia(path());
    EXPECT_EQ(load.status, UserMediaLoad::Status::Ok);
    EXPECT_EQ(load.media, media);
    EXPECT_TRUE(UserMediaLoadProblem(load, path()).isEmpty());
}

TEST_F(UserMediaFile, EmptyListWritesAnEmptyFile)
{
    // Starts with a record on disk, so the test shows that the old content goes. The file itself
    // remains, and reading it is Ok with no records, not Missing.
    putBytes(path(), EncodeUserMedium(medium(QStringLiteral("alt"))));
    ASSERT_TRUE(WriteUserMedia(path(), {}));
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_EQ(fileBytes(path()).size(), 0);
    EXPECT_EQ(ReadUserMedia(path()).status, UserMediaLoad::Status::Ok);
}

TEST_F(UserMediaFile, TrailingPartOfARecordIsReportedAndDroppedOnSave)
{
    const QByteArray two = EncodeUserMedium(medium(QStringLiteral("A")))
                           + EncodeUserMedium(medium(QStringLiteral("B")));
    // 3174 bytes are two whole records and a rest of 100, since 2 · 1537 = 3074. The whole records
    // stay usable; the rest is reported with its size.
    putBytes(path(), two + QByteArray(100, '\x07'));
    UserMediaDatabase database;
    const UserMediaLoad load = database.load(path());
    EXPECT_EQ(database.count(), 2);
    EXPECT_EQ(load.status, UserMediaLoad::Status::Truncated);
    EXPECT_EQ(load.trailingBytes, 100);
    EXPECT_EQ(UserMediaLoadProblem(load, QStringLiteral("/daten/BENU.DAT")),
              QStringLiteral("Die Datenbankdatei \"/daten/BENU.DAT\" ist beschädigt: Am Ende stehen "
                             "100 Byte, die keinen vollständigen Datensatz bilden.\nEs wurden 2 "
                             "Datensätze geladen. Wenn Sie jetzt speichern, wird der unvollständige "
                             "Rest verworfen."));
    ASSERT_TRUE(database.save(path()));
    // Saving writes whole records alone, so the damage is gone and the two good records are
    // unchanged byte for byte.
    EXPECT_EQ(fileBytes(path()), two);
}

TEST_F(UserMediaFile, FileShorterThanOneRecordLoadsNothing)
{
    // One byte short of a record, the largest possible rest: nothing is padded or guessed, and all
    // 1536 bytes count as trailing.
    putBytes(path(), QByteArray(1536, '\0'));
    const UserMediaLoad load = ReadUserMedia(path());
    EXPECT_TRUE(load.media.isEmpty());
    EXPECT_EQ(load.status, UserMediaLoad::Status::Truncated);
    EXPECT_EQ(load.trailingBytes, 1536);
}

TEST_F(UserMediaFile, UnreadableFileIsReported)
{
    // A directory under the file's name cannot be read as a file under any account, while removed
    // read permission would not stop root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("BENU.DAT")));
    const UserMediaLoad load = ReadUserMedia(path());
    EXPECT_EQ(load.status, UserMediaLoad::Status::Unreadable);
    EXPECT_EQ(UserMediaLoadProblem(load, QStringLiteral("BENU.DAT")),
              QStringLiteral("Die Datenbankdatei \"BENU.DAT\" konnte nicht gelesen werden.\nDort steht keine "
                             "gewöhnliche Datei, sondern ein Ordner.\nEs wurden "
                             "0 Datensätze geladen. Wenn Sie jetzt speichern, enthält die Datei nur "
                             "noch diese Datensätze."));
    // Nor can it be written; the failure is told, not hidden.
    EXPECT_FALSE(WriteUserMedia(path(), names({"A"})));
}

TEST_F(UserMediaFile, FailedSaveKeepsTheOldFile)
{
    const QByteArray old = EncodeUserMedium(medium(QStringLiteral("alt")));
    putBytes(path(), old);
    // The directory "fehlt" does not exist, so the save has nowhere to write and must return
    // false.
    EXPECT_FALSE(WriteUserMedia(dir.filePath(QStringLiteral("fehlt/BENU.DAT")), names({"A"})));
    EXPECT_EQ(fileBytes(path()), old);
}

// A record as another program (or an older save) left it: full 255-byte fields with lone line
// ends and bytes after the texts.
QByteArray foreignRecord()
{
    QByteArray record(UserMediumSize, '\x55');
    const auto put = [&record](int offset, const QByteArray &text) {
        // A length of 255 wraps to a negative value where char is signed; the stored byte is the
        // same, and readers take it back as unsigned.
        record[offset] = char(text.size());
        record.replace(offset + 1, text.size(), text);
    };
    put(0, "Sole\rk\xfchl");
    record[256] = 1;
    put(257, "-10");
    put(513, QByteArray());
    put(769, "1200");
    put(1025, "4000");
    // 120 + 1 + 60 + 1 + 73 = 255 bytes, a full field with a lone "\n" and a lone "\r". Written
    // anew with "\r\n" it would need 257 bytes and lose two characters, so unchanged fields have
    // to keep their original bytes.
    put(1281, QByteArray(120, 'a') + "\n" + QByteArray(60, 'b') + "\r" + QByteArray(73, 'c'));
    return record;
}

TEST_F(UserMediaFile, UnchangedRecordsComeBackByteIdentical)
{
    const QByteArray record = foreignRecord();
    ASSERT_EQ(quint8(record[1281]), 255);
    const QByteArray file = record + EncodeUserMedium(medium(QStringLiteral("Wasser")));
    putBytes(path(), file);

    UserMediaDatabase database;
    database.load(path());
    ASSERT_EQ(database.count(), 2);
    EXPECT_EQ(database.current().remarks, QString(120, QLatin1Char('a')) + QLatin1Char('\n')
                                              + QString(60, QLatin1Char('b')) + QLatin1Char('\n')
                                              + QString(73, QLatin1Char('c')));
    // The editor stores the fields as shown, line ends as "\n".
    UserMedium shown = database.current();
    // The fields come back as an editor delivers them, without the original bytes. Storing them
    // must still recognise unchanged texts and keep what the file held.
    shown.stored.clear();
    database.storeCurrent(shown);
    ASSERT_TRUE(database.save(path()));
    EXPECT_EQ(fileBytes(path()), file);

    // A changed field is built afresh; the others keep their bytes.
    shown.density = QStringLiteral("1210");
    database.storeCurrent(shown);
    ASSERT_TRUE(database.save(path()));
    const QByteArray changed = fileBytes(path()).left(UserMediumSize);
    // The literal is split because a hex escape takes all hex digits that follow; "\x041210" would
    // be read as a single character.
    EXPECT_EQ(changed.mid(769, 5), QByteArray("\x04"
                                              "1210"));
    // The rebuilt field is filled with zeros from 774 up to 1024, where the old record had filler.
    // The bytes before 769 and from 1025 on must not move or change.
    EXPECT_EQ(changed.mid(774, 251), QByteArray(251, '\0'));
    EXPECT_EQ(changed.left(769), record.left(769));
    EXPECT_EQ(changed.mid(1025), record.mid(1025));
}

TEST_F(UserMediaFile, CharactersOutsideWindows1252AreRefusedBeforeWriting)
{
    const QByteArray old = EncodeUserMedium(medium(QStringLiteral("alt")));
    putBytes(path(), old);
    UserMediaList media = names({"Wasser", "Glykol"});
    // U+2011 is a hyphen that does not break. It looks like the ordinary one but has no place in
    // Windows-1252.
    media[1].remarks = QStringLiteral("Kältemittel R\u2011134a");
    const std::optional<UnwritableUserCharacter> problem = FindUnwritableCharacter(media);
    ASSERT_TRUE(problem);
    // Records are counted from 1, as in the message to the user, so index 1 is record 2.
    EXPECT_EQ(problem->record, 2);
    EXPECT_EQ(problem->field, QStringLiteral("Bemerkungen"));
    EXPECT_EQ(UserMediaCharacterProblem(*problem),
              QStringLiteral(
                  "Der Datensatz 2 enthält im Feld \"Bemerkungen\" das Zeichen \"\u2011\" (U+2011), das in "
                  "der Datenbankdatei nicht gespeichert werden kann.\nBitte ändern Sie die Eingabe; die "
                  "Datenbank wurde nicht gespeichert."));
    // The writer makes the check itself, so a caller that skipped it cannot lose characters
    // silently.
    EXPECT_FALSE(WriteUserMedia(path(), media));
    EXPECT_EQ(fileBytes(path()), old);

    // Umlauts, the ordinary hyphen and the euro sign all exist in the code page, so this record no
    // longer counts as a problem.
    media[1].remarks = QStringLiteral("Kältemittel R-134a, 5 € je kg");
    media[0].name = QStringLiteral("Wasser 水");
    ASSERT_TRUE(FindUnwritableCharacter(media));
    EXPECT_EQ(FindUnwritableCharacter(media)->field, QStringLiteral("Medium"));
    EXPECT_EQ(FindUnwritableCharacter(media)->record, 1);
    media[0].name = QStringLiteral("Wasser");
    EXPECT_FALSE(FindUnwritableCharacter(media));
    EXPECT_TRUE(WriteUserMedia(path(), media));
}

TEST_F(UserMediaFile, ShortWriteLeavesTheOldFileByteIdentical)
{
    const QByteArray old = EncodeUserMedium(medium(QStringLiteral("alt")))
                           + EncodeUserMedium(medium(QStringLiteral("B")));
    putBytes(path(), old);
    const UserMediaList media = names({"A", "B", "C"});
    // Three records need 4611 bytes, more than the 4096 allowed, so writing breaks off partway.
    // The save must notice this and return false, giving 0 here.
    const int result = runUnderFileSizeLimit(4096, [&] { return WriteUserMedia(path(), media) ? 1 : 0; });
    EXPECT_EQ(result, 0) << "1: the truncated file was reported as saved";
    EXPECT_EQ(fileBytes(path()), old);
    // Hidden files are listed too, so a temporary file left behind by the failed save would show
    // up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("BENU.DAT")});
}

TEST_F(UserMediaFile, FifoIsNotOpened)
{
    // Opening a FIFO for reading normally waits until someone opens it for writing. The reader
    // therefore has to look at the kind of file before opening it.
    ASSERT_EQ(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    // Run through runInChild so that a blocked read ends as a failed check instead of stopping the
    // whole test run.
    const int result = runInChild(
        [&] {
            const UserMediaLoad load = ReadUserMedia(path());
            return load.status == UserMediaLoad::Status::Unreadable && load.media.isEmpty() ? 0 : 1;
        },
        RLIM_INFINITY, 5);
    EXPECT_EQ(result, 0) << "-1: reading hung on the FIFO";
    EXPECT_FALSE(WriteUserMedia(path(), names({"A"})));
}

TEST(UserMediaSorting, IgnoresLetterCase)
{
    // By character code "Benzin" would come first, because capitals precede small letters; the
    // expected order puts "alkohol" before it.
    UserMediaList media = names({"wasser-glykol", "Benzin", "alkohol"});
    SortUserMediaByName(media);
    ASSERT_EQ(media.size(), 3);
    EXPECT_EQ(media[0].name, QStringLiteral("alkohol"));
    EXPECT_EQ(media[1].name, QStringLiteral("Benzin"));
    EXPECT_EQ(media[2].name, QStringLiteral("wasser-glykol"));
}

TEST(UserMediaSorting, RecordsMoveWithTheirNames)
{
    // "Ä" has a higher code than "Z", so comparing codes would leave this list as it is. The
    // differing liquid flags show that whole records move, not just names.
    UserMediaList media = {medium(QStringLiteral("Zink"), false), medium(QStringLiteral("Äthanol"))};
    SortUserMediaByName(media);
    EXPECT_EQ(media[0].name, QStringLiteral("Äthanol"));
    EXPECT_TRUE(media[0].liquid);
    EXPECT_FALSE(media[1].liquid);
}

namespace {

// Builds a database with records M1 to Mn by writing a file and loading it, so navigation starts
// from the state after a real load. Each call overwrites BENU.DAT in the given directory, which
// lets one directory serve many cases.
UserMediaDatabase databaseOf(int count, const QString &dirPath)
{
    UserMediaList media;
    for (int i = 1; i <= count; ++i)
        media.append(medium(QStringLiteral("M%1").arg(i)));
    const QString path = dirPath + QStringLiteral("/BENU.DAT");
    EXPECT_TRUE(WriteUserMedia(path, media));
    UserMediaDatabase database;
    database.load(path);
    return database;
}

} // namespace

TEST(UserMediaNavigation, StepsStayInsideTheList)
{
    QTemporaryDir dir;
    struct Case
    {
        int count;
        int start;
        int steps;
        bool forward;
        int expected;
    };
    // Steps of five stop at the ends: from 3 of 3 back by 5 gives 1, from 1 forward gives 3.
    // Inside a longer list they count in full, as from 7 of 12 back to 2.
    const Case cases[] = {
        {3, 3, 1, true, 3},   {3, 1, 1, false, 1}, {3, 2, 1, true, 3},   {3, 2, 1, false, 1},
        {3, 3, 5, false, 1},  {3, 1, 5, true, 3},  {12, 6, 5, false, 1}, {12, 7, 5, false, 2},
        {12, 7, 5, true, 12}, {12, 2, 5, true, 7}, {1, 1, 5, true, 1},
    };
    for (const Case &c : cases) {
        UserMediaDatabase database = databaseOf(c.count, dir.path());
        // Loading leaves record 1 current, so start - 1 steps lead to the wanted record; the
        // assertion below confirms it before the real move.
        database.forward(c.start - 1);
        ASSERT_EQ(database.currentRecord(), c.start);
        c.forward ? database.forward(c.steps) : database.back(c.steps);
        EXPECT_EQ(database.currentRecord(), c.expected)
            << c.count << " records, from " << c.start << (c.forward ? " forward " : " back ") << c.steps;
    }
}

TEST(UserMediaNavigation, RemovingShowsTheRecordBefore)
{
    QTemporaryDir dir;
    UserMediaDatabase database = databaseOf(3, dir.path());
    database.removeCurrent(); // record 1 of 3
    // The first record has none before it, so the number stays 1 and M2 moves up into its place.
    EXPECT_EQ(database.currentRecord(), 1);
    EXPECT_EQ(database.count(), 2);
    EXPECT_EQ(database.current().name, QStringLiteral("M2"));
    database.forward(1);
    database.removeCurrent(); // the last one
    // M3 was record 2 and last; its removal goes back to record 1.
    EXPECT_EQ(database.currentRecord(), 1);
    EXPECT_EQ(database.current().name, QStringLiteral("M2"));
    database.removeCurrent(); // the only one
    EXPECT_TRUE(database.isEmpty());
    // Record number 0 stands for an empty list. From here on, removing, moving and storing must do
    // nothing, and storing must not create a record.
    EXPECT_EQ(database.currentRecord(), 0);
    database.removeCurrent();
    database.back(1);
    database.forward(5);
    database.storeCurrent(medium(QStringLiteral("nirgends")));
    EXPECT_TRUE(database.isEmpty());
    EXPECT_EQ(database.currentRecord(), 0);
}

TEST(UserMediaNavigation, AppendStoreAndSort)
{
    UserMediaDatabase database;
    database.appendEmpty();
    // An appended record becomes the current one at once, so the following store fills it and not
    // its predecessor.
    EXPECT_EQ(database.currentRecord(), 1);
    EXPECT_EQ(database.current(), UserMedium{});
    database.storeCurrent(medium(QString(300, QLatin1Char('n'))));
    // Storing already cuts the text to what a record can hold, so the list shows the same text
    // that saving will write.
    EXPECT_EQ(database.current().name.size(), 255);
    database.appendEmpty();
    database.storeCurrent(medium(QStringLiteral("alkohol")));
    EXPECT_EQ(database.currentRecord(), 2);
    database.sortByName();
    EXPECT_EQ(database.currentRecord(), 1);
    EXPECT_EQ(database.current().name, QStringLiteral("alkohol"));
}
