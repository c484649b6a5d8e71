/*
 * Puts text and bytes through both encryptors and back, then tests SaveUtil, which stores values
 * as JSON passed through whichever encryptor is set, and last the FileUtil helpers on real
 * folders. The Saves tests take their data folder, log and stepping from the shared fixture, and
 * their asynchronous answers arrive while the test steps. The FileUtil tests need no fixture and
 * work in a TempDir of their own.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "framework/persistence/encryptor.h"
#include "framework/persistence/file_util.h"
#include "framework/persistence/save_util.h"
#include "platform/base/file.h"
#include "support/framework_fixture.h"

namespace tessaly {
namespace {

using Numbers = std::vector<int>;
using Saves = FrameworkFixture;

TEST(Encryptors, EachFormComesBack) {
    const Base64Encryptor base64;
    const AESEncryptor aes;
    const std::string text = "密钥 key";
    // The 0 would cut the data short if it were handled as a C string, and a lone 255 is not valid
    // UTF-8.
    const ByteArray bytes = {0, 255, 7};
    for (const IEncryptor* encryptor : std::initializer_list<const IEncryptor*>{&base64, &aes}) {
        EXPECT_EQ(encryptor->DecryptToString(encryptor->EncryptToString(text)), text);
        EXPECT_EQ(encryptor->DecryptToString(encryptor->EncryptToByte(text)), text);
        EXPECT_EQ(encryptor->DecryptToByte(encryptor->EncryptToString(bytes)), bytes);
        EXPECT_EQ(encryptor->DecryptToByte(encryptor->EncryptToByte(bytes)), bytes);
        EXPECT_ANY_THROW((void)encryptor->DecryptToString("?!"));
    }
    // The byte form is the Base64 text itself: two input bytes give three characters and one
    // padding sign.
    EXPECT_EQ(base64.EncryptToByte("ab"), ToByteArray("YWI="));
    // Even empty text comes out as one whole 16-byte AES block rather than as nothing.
    EXPECT_EQ(aes.EncryptToByte("").size(), 16U);
    // Two default-constructed encryptors disagree on the same text, so read data back through the
    // instance that wrote it.
    EXPECT_NE(aes.EncryptToByte(text), AESEncryptor().EncryptToByte(text));
}

TEST_F(Saves, AreBase64OfJsonUnlessAnotherEncryptorIsSet) {
    // Nothing here creates the folder "new" first, so Save has to make it; FileUtil::WriteAll,
    // tested below, does not.
    const std::string path = SaveUtil::CurrentSaveData() + "/new/numbers.bytes";
    ASSERT_TRUE(SaveUtil::Save(path, Numbers{1, 2}));
    // The JSON is [1,2]: its first three characters encode to WzEs, and the remaining "2]" to
    // Ml0=.
    EXPECT_EQ(ReadFile(path), "WzEsMl0=");

    SaveUtil::SetEncryptor(std::make_shared<AESEncryptor>());
    // The Base64 file from above means nothing to the AES encryptor, and the load answers nullopt
    // instead of throwing.
    EXPECT_EQ(SaveUtil::Load<Numbers>(path), std::nullopt);
    ASSERT_TRUE(SaveUtil::Save(path, Numbers{3}));
    std::optional<Numbers> loaded;
    SaveUtil::AsyncLoad<Numbers>(path, [&](auto value) { loaded = value; });
    EXPECT_TRUE(StepUntil([&] { return loaded == Numbers{3}; }));
}

TEST_F(Saves, FailuresAreLoggedAndAnswered) {
    const std::string missing = dataDir / "missing";
    EXPECT_EQ(SaveUtil::Load<Numbers>(missing), std::nullopt);
    int failures = 0;
    SaveUtil::AsyncLoad<Numbers>(missing, [&](auto value) { failures += !value; });

    // A plain file stands where a folder is needed, so nothing can be created beneath it.
    WriteFile(dataDir / "file", "");
    const std::string blocked = dataDir / "file/below";
    EXPECT_FALSE(SaveUtil::Save(blocked, Numbers{}));
    SaveUtil::AsyncSave(blocked, Numbers{}, [&](bool written) { failures += !written; });

    // Neither callback may run inside the call that started it, even when the work is bound to
    // fail.
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(StepUntil([&] { return failures == 2; }));
    EXPECT_EQ(log.Count("加载错误 , 消息 : 路径不存在 , 路径 = " + missing), 2);
    // Both failed saves log this text, but the part that names the path occurs just once between
    // them.
    EXPECT_EQ(log.Count("存储错误 , 消息 : "), 2);
    EXPECT_EQ(log.Count(" , 路径 = " + blocked), 1);
}

TEST_F(Saves, TheLastCallWinsAndEndsBeforeTheEngineDoes) {
    // A long save is still being encoded when the short one behind it has been written.
    const Numbers slow(50'000, 7);
    SaveUtil::AsyncSave(dataDir / "a", slow);
    SaveUtil::AsyncSave(dataDir / "a", Numbers{1});
    SaveUtil::AsyncSave(dataDir / "b", slow);
    // The second save is synchronous here, and the earlier asynchronous one must not overwrite it
    // by finishing late.
    SaveUtil::Save(dataDir / "b", Numbers{2});
    // Nothing waits for this save, so Reboot has to let it finish; otherwise the load of c below
    // would find no complete file.
    SaveUtil::AsyncSave(dataDir / "c", slow);
    Reboot();

    EXPECT_EQ(SaveUtil::Load<Numbers>(dataDir / "a"), Numbers{1});
    EXPECT_EQ(SaveUtil::Load<Numbers>(dataDir / "b"), Numbers{2});
    EXPECT_EQ(SaveUtil::Load<Numbers>(dataDir / "c"), slow);
}

TEST_F(Saves, AreListedByPattern) {
    EXPECT_TRUE(SaveUtil::GetAllSavePath().empty());
    const std::string folder = SaveUtil::CurrentSaveData();
    // The third name puts a file in a subfolder whose own name fits the pattern. Neither that
    // folder nor its file may be listed.
    for (const char* name : {"/a.bytes", "/b.txt", "/deep.bytes/c.bytes"}) FileUtil::SaveText(folder + name, "x");
    EXPECT_EQ(SaveUtil::GetAllSavePath("*.bytes"), std::vector{folder + "/a.bytes"});
    EXPECT_EQ(SaveUtil::GetAllSavePath().size(), 2U);
}

TEST(FileUtil, CopiesFoldersWithoutOverwriting) {
    const TempDir dir;
    FileUtil::SaveText(dir / "from/top", "1");
    FileUtil::SaveText(dir / "from/sub/deep", "2");

    // The third argument takes in subfolders and the fourth permits overwriting.
    FileUtil::CopyFolder(dir / "from", dir / "to", false, false);
    EXPECT_FALSE(FileUtil::ExistDirectory(dir / "to/sub"));
    // to/top is there from the first copy, so this one must throw.
    EXPECT_THROW(FileUtil::CopyFolder(dir / "from", dir / "to", true, false), std::system_error);
    FileUtil::CopyFolder(dir / "from", dir / "to", true, true);
    EXPECT_THROW(FileUtil::CopyFolder(dir / "missing", dir / "to", true, true), std::system_error);
    // Refused even with overwriting on: a folder onto itself under another spelling, onto its own
    // parent, and into its own subfolder, where the copy would meet its own output.
    for (const auto& [source, dest] : {std::pair("to", "to/"), {"to/sub", "to"}, {"to", "to/sub/new"}}) {
        EXPECT_THROW(FileUtil::CopyFolder(dir / source, dir / dest, true, true), std::system_error) << dest;
    }
    EXPECT_EQ(ReadFile(dir / "to/top") + ReadFile(dir / "to/sub/deep"), "12");
}

TEST(FileUtil, WritesBytesOnlyIntoAFolderThatExists) {
    const TempDir dir;
    const ByteArray bytes = {1, 0, 2};
    EXPECT_FALSE(FileUtil::WriteAll(dir / "new/file", bytes));
    // Takes the path of the file and creates the folder that is to hold it, not a folder by the
    // file's name.
    FileUtil::CheckOrCreateDirectory(dir / "new/file");
    EXPECT_TRUE(FileUtil::WriteAll(dir / "new/file", bytes));
    EXPECT_TRUE(FileUtil::CompareFileMD5(ToByteArray(ReadFile(dir / "new/file")), bytes));
    EXPECT_FALSE(FileUtil::CompareFileMD5(ByteArray{1, 0, 3}, bytes));
}

}  // namespace
}  // namespace tessaly
