/*
 * Pins the byte format of CArchive and checks that what is stored loads back the same. Store runs
 * a writer against a memory file and returns the bytes; Load runs a reader over given bytes, so a
 * test can compare with hand-written bytes, read them back, or feed in damaged ones and expect a
 * CArchiveException. The truncation tests also compare counts of live objects, to show that a
 * failed load frees what it built. The File tests cover open errors and their messages. Tests that
 * touch the disk need ORNVIK_HOME set, since the result of getenv goes straight into a
 * std::string.
 */
#include <gtest/gtest.h>
#include <cerrno>
#include <memory>
#include "framework/core/archive.h"
#include "framework/core/coll.h"
#include "graph.h"

namespace {
// The inner scope destroys the archive before Detach takes the bytes, so the archive no longer
// refers to the file at that point.
std::vector<BYTE> Store(const std::function<void(CArchive&)>& write) {
    CMemFile f;
    {
        CArchive ar(&f, CArchive::store);
        write(ar);
        ar.Close();
    }
    return f.Detach();
}

// An exception thrown by read passes through to the caller, which the tests with damaged bytes
// rely on.
template <class Read>
void Load(std::vector<BYTE> bytes, Read read) {
    CMemFile f(std::move(bytes));
    CArchive ar(&f, CArchive::load);
    read(ar);
}

// Takes ints so that literals such as 0xFF need no cast; each is narrowed to one byte.
std::vector<BYTE> Bytes(std::initializer_list<int> v) { return std::vector<BYTE>(v.begin(), v.end()); }

std::vector<BYTE> Concat(std::vector<BYTE> a, const std::string& s) {
    a.insert(a.end(), s.begin(), s.end());
    return a;
}
}  // namespace

TEST(Archive, NumbersAreLittleEndianWithTheirFrameworkWidths) {
    auto bytes = Store([](CArchive& ar) {
        ar << BYTE(0x12) << WORD(0x3456) << std::int16_t(-2) << LONG(0x789ABCDE) << DWORD(1) << 1.0f << 1.0;
    });
    // 25 bytes: 0x3456 becomes 56 34, -2 becomes FE FF, and 1.0f, whose bits are 0x3F800000,
    // becomes 00 00 80 3F.
    EXPECT_EQ(bytes, Bytes({0x12, 0x56, 0x34, 0xFE, 0xFF, 0xDE, 0xBC, 0x9A, 0x78, 1, 0, 0, 0, 0, 0, 0x80, 0x3F,
                            0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    Load(bytes, [](CArchive& ar) {
        BYTE b; WORD w; std::int16_t s; LONG l; DWORD d; float f; double x;
        ar >> b >> w >> s >> l >> d >> f >> x;
        EXPECT_EQ(b, 0x12); EXPECT_EQ(w, 0x3456); EXPECT_EQ(s, -2); EXPECT_EQ(l, 0x789ABCDE);
        EXPECT_EQ(d, 1u); EXPECT_EQ(f, 1.0f); EXPECT_EQ(x, 1.0);
    });
}

// Up to 254 the length is one byte. From 255 it is FF and 16 bits, and from 0xFFFE it is FF, FF FF
// and 32 bits: 70000 is 0x00011170, stored as 70 11 01 00. 0xFFFE cannot use the 16-bit form,
// because FF FE FF marks a Unicode string.
TEST(Archive, StringLengthForms) {
    struct Case {
        size_t length;
        std::vector<BYTE> prefix;
    } cases[] = {
        {0, Bytes({0x00})},
        {254, Bytes({0xFE})},
        {255, Bytes({0xFF, 0xFF, 0x00})},
        {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
        {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
        {70000, Bytes({0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00})},
    };
    for (const Case& c : cases) {
        CString text(std::string(c.length, 'a'));
        auto bytes = Store([&](CArchive& ar) { ar << text; });
        EXPECT_EQ(bytes, Concat(c.prefix, text)) << c.length;
        Load(bytes, [&](CArchive& ar) {
            CString back;
            ar >> back;
            EXPECT_EQ(back, text) << c.length;
        });
    }
}

TEST(Archive, StringsAreWindows1252InFilesAndUtf8InMemory) {
    CString text = "\xC3\xB8 25\xC2\xB0 \xE2\x82\xAC";  // "ø 25° €"
    auto bytes = Store([&](CArchive& ar) { ar << text; });
    // The length counts the bytes in the file, 7, and not the 11 bytes the text takes in UTF-8.
    EXPECT_EQ(bytes, Bytes({7, 0xF8, ' ', '2', '5', 0xB0, ' ', 0x80}));
    Load(bytes, [&](CArchive& ar) {
        CString back;
        ar >> back;
        EXPECT_EQ(back, text);
    });
    // Every byte survives the way in and out, the unassigned ones included.
    std::string all;
    // Windows-1252 leaves 81, 8D, 8F, 90 and 9D unassigned; turning them into "?" would change a
    // file's text merely by loading and saving it.
    for (int b = 1; b < 256; ++b) all += char(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Utf8ToCp1252("\xE2\x98\x83"), "?");  // not in the code page
}

TEST(Archive, LoadsTheUnicodeStringForm) {
    // 0xFF, 0xFFFE marker, then the length (2) and UTF-16LE "Øx".
    Load(Bytes({0xFF, 0xFE, 0xFF, 0x02, 0xD8, 0x00, 'x', 0x00}), [](CArchive& ar) {
        CString s;
        ar >> s;
        // D8 00 is U+00D8, which is C3 98 in UTF-8; the length counts UTF-16 units, so 2 stands
        // for four bytes.
        EXPECT_EQ(s, "\xC3\x98x");
    });
}

// A count below 65535 is a single 16-bit word. FF FF announces a 32-bit count, so 65535 itself
// must already use the longer form.
TEST(Archive, CountForms) {
    struct Case {
        std::uint64_t count;
        std::vector<BYTE> bytes;
    } cases[] = {
        {0, Bytes({0x00, 0x00})},
        {65534, Bytes({0xFE, 0xFF})},
        {65535, Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})},
        {0x12345678, Bytes({0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12})},
    };
    for (const Case& c : cases) {
        auto bytes = Store([&](CArchive& ar) { ar.WriteCount(c.count); });
        EXPECT_EQ(bytes, c.bytes) << c.count;
        Load(bytes, [&](CArchive& ar) { EXPECT_EQ(ar.ReadCount(), c.count); });
    }
}

TEST(Archive, ObjectTags) {
    TestLeaf a(7), b(9);
    auto bytes = Store([&](CArchive& ar) {
        ar << static_cast<const CObject*>(nullptr);
        // Classes and objects draw from one sequence of indexes, with 0 kept for null: TestLeaf is
        // 1, a is 2, b is 3. A class already seen is written as its index with the top bit set,
        // 0x8001, and an object already stored as its plain index.
        ar << &a << &b << &a;
    });
    std::vector<BYTE> expected = Bytes({0x00, 0x00,                   // null
                                        0xFF, 0xFF, 0x02, 0x00, 0x08, 0x00});  // new class, schema 2, name length
    expected = Concat(expected, "TestLeaf");
    for (int v : {7, 0, 0, 0}) expected.push_back(BYTE(v));  // a's field
    for (int v : {0x01, 0x80, 9, 0, 0, 0}) expected.push_back(BYTE(v));  // class 1 seen, b's field
    for (int v : {0x02, 0x00}) expected.push_back(BYTE(v));  // a again: its object index
    EXPECT_EQ(bytes, expected);

    Load(bytes, [](CArchive& ar) {
        // Starts non-null, to show that loading a null object overwrites the pointer.
        CObject* none = reinterpret_cast<CObject*>(1);
        ar >> none;
        EXPECT_EQ(none, nullptr);
        TestLeaf* first = nullptr;
        TestLeaf* second = nullptr;
        ar >> first >> second;
        std::unique_ptr<TestLeaf> own1(first), own2(second);
        EXPECT_EQ(first->value, 7);
        EXPECT_EQ(second->value, 9);
        // Passing true accepts a back reference and returns the object loaded before, without a
        // new owner.
        EXPECT_EQ(ar.ReadObject(RUNTIME_CLASS(TestLeaf), true), first);
    });
}

// operator>> hands the object to the caller to own, so a tag for an object already loaded must
// throw; accepting it would end in two deletes of one object.
TEST(Archive, OwnedPointersRefuseABackReference) {
    TestLeaf a(1);
    auto bytes = Store([&](CArchive& ar) { ar << &a << &a; });
    Load(bytes, [](CArchive& ar) {
        TestLeaf* first = nullptr;
        ar >> first;
        std::unique_ptr<TestLeaf> own(first);
        TestLeaf* again = nullptr;
        try {
            ar >> again;
            FAIL() << "two owners of one object";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        }
    });
}

TEST(Archive, BigIndexesUseTheLongForm) {
    // CObArray is class 1 and the array object 2, TestNode class 3; 0x7FFE nodes take 4 to 0x8001.
    CObArray many;
    for (int i = 0; i < 0x7FFE; ++i) many.Add(new TestNode);
    TestLeaf late(5), later(6);
    auto bytes = Store([&](CArchive& ar) { ar << &many << &late << &later << &late; });
    // late: class TestLeaf 0x8002, object 0x8003; later: class by its 32-bit tag, object 0x8004.
    std::vector<BYTE> tail(bytes.end() - 16, bytes.end());
    // The first 10 bytes are later, the last 6 the second late. A word of 0x7FFF announces a
    // 32-bit tag: class 0x8002 with the top bit set is 0x80008002, stored as 02 80 00 80, and
    // object 0x8003 is 03 80 00 00.
    EXPECT_EQ(tail, Bytes({0xFF, 0x7F, 0x02, 0x80, 0x00, 0x80, 6, 0, 0, 0, 0xFF, 0x7F, 0x03, 0x80, 0x00, 0x00}));
    Load(bytes, [](CArchive& ar) {
        CObArray* back = nullptr;
        TestLeaf* leaf = nullptr;
        TestLeaf* leaf2 = nullptr;
        ar >> back >> leaf >> leaf2;
        std::unique_ptr<CObArray> own(back);
        std::unique_ptr<TestLeaf> ownLeaf(leaf), ownLeaf2(leaf2);
        EXPECT_EQ(back->GetSize(), 0x7FFE);
        EXPECT_EQ(leaf->value, 5);
        EXPECT_EQ(leaf2->value, 6);
        EXPECT_EQ(ar.ReadObject(nullptr, true), leaf);
    });
}

TEST(Archive, EveryObjectStoredAgainIsItsBackReferenceAtAnyAddressStride) {
    // Objects side by side in one block, and one to a heap allocation; well past the first table size.
    std::vector<TestLeaf> packed(3000);
    std::vector<std::unique_ptr<TestLeaf>> apart;
    std::vector<const TestLeaf*> packedOnes, apartOnes;
    for (int i = 0; i < 3000; ++i) {
        packed[size_t(i)].value = i;
        packedOnes.push_back(&packed[size_t(i)]);
        apart.push_back(std::make_unique<TestLeaf>(i));
        apartOnes.push_back(apart.back().get());
    }
    // Each set is stored forwards as new objects, then backwards, when the archive has to find
    // each one again by its address.
    for (const auto& stored : {packedOnes, apartOnes}) {
        auto bytes = Store([&](CArchive& ar) {
            for (const TestLeaf* leaf : stored) ar << leaf;
            for (auto it = stored.rbegin(); it != stored.rend(); ++it) ar << *it;
        });
        Load(bytes, [&](CArchive& ar) {
            std::vector<std::unique_ptr<CObject>> first;
            for (size_t i = 0; i < stored.size(); ++i) {
                first.emplace_back(ar.ReadObject(RUNTIME_CLASS(TestLeaf)));
                // ASSERT_EQ leaves only this lambda, so the test goes on after a failure here.
                ASSERT_EQ(static_cast<TestLeaf*>(first.back().get())->value, LONG(i));
            }
            // The i-- > 0 form counts an unsigned index down through 0 without wrapping inside the
            // body. The pointers must be the very ones loaded in the first pass.
            for (size_t i = stored.size(); i-- > 0;) ASSERT_EQ(ar.ReadObject(nullptr, true), first[i].get()) << i;
            EXPECT_EQ(ar.Remaining(), 0u);
        });
    }
}

TEST(Archive, ReadsAFileOnDiskAcrossItsBufferAsItReadsMemory) {
    // Far more than one buffer of bytes, so numbers and strings straddle the refills.
    CObArray many;
    for (int i = 0; i < 20000; ++i) {
        auto* node = new TestNode;
        node->name = "node " + std::to_string(i);
        node->weight = i * 0.25;
        many.Add(node);
    }
    std::string path = std::string(getenv("ORNVIK_HOME")) + "/many.bin";
    {
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        ar << &many;
        ar.Close();
    }
    // Read after the scope above has ended, when both the archive and the file that wrote the data
    // are gone.
    const std::vector<BYTE> bytes = ReadWholeFile(path.c_str());
    // The target must not influence the format, so disk and memory have to hold the same bytes.
    EXPECT_EQ(bytes, Store([&](CArchive& ar) { ar << &many; }));
    CFile f(path.c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    CObArray* back = nullptr;
    ar >> back;
    std::unique_ptr<CObArray> own(back);
    ASSERT_EQ(back->GetSize(), many.GetSize());
    for (int i = 0; i < many.GetSize(); ++i)
        ASSERT_EQ(Describe(*static_cast<TestNode*>(back->GetAt(i))), Describe(*static_cast<TestNode*>(many[i]))) << i;
    EXPECT_EQ(ar.Remaining(), 0u);
}

TEST(Archive, AnArrayCountBeyondTheBytesLeftIsTheEndOfTheFile) {
    // "CObArray" with the 64-bit count form claiming nearly 2^64 elements, then one element.
    auto bytes = Concat(Bytes({0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00}), "CObArray");
    // The count escapes twice: FF FF to 32 bits, then FF FF FF FF to 64 bits, giving
    // 0xFFFFFFFFFFFFFFF0, which is 2^64 - 16. The last two bytes are one null element. Loading
    // must end in endOfFile, so a loader that first made room for the claimed count would fail
    // this test in another way.
    for (int v : {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00})
        bytes.push_back(BYTE(v));
    try {
        Load(bytes, [](CArchive& ar) {
            CObArray* back = nullptr;
            ar >> back;
            delete back;
        });
        FAIL() << "loaded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
}

TEST(Archive, LoaderSeesTheStoredSchema) {
    // Written by an older version: schema 2 of a class that now writes 3 and loads 0 to 3.
    Load(Concat(Bytes({0xFF, 0xFF, 0x02, 0x00, 0x0D, 0x00}), "TestVersioned"), [](CArchive& ar) {
        TestVersioned* back = nullptr;
        ar >> back;
        std::unique_ptr<TestVersioned> own(back);
        EXPECT_EQ(back->schemaSeen, 2u);
        // Once no object is being loaded, the schema reads as 0xFFFFFFFF again.
        EXPECT_EQ(ar.GetObjectSchema(), 0xFFFFFFFFu);
    });
}

TEST(Archive, ClassesInTurnKeepEachTheirTagAndSchema) {
    TestLeaf a(1), b(2), c(3);
    TestVersioned v, w;
    auto bytes = Store([&](CArchive& ar) { ar << &a << &v << &b << &w << &c; });
    auto expected = Concat(Bytes({0xFF, 0xFF, 0x02, 0x00, 0x08, 0x00}), "TestLeaf");
    for (int x : {1, 0, 0, 0}) expected.push_back(BYTE(x));
    for (int x : {0xFF, 0xFF, 0x03, 0x00, 0x0D, 0x00}) expected.push_back(BYTE(x));
    expected = Concat(expected, "TestVersioned");
    // TestLeaf took index 1 and a took 2, so TestVersioned is class 3. What follows is b as 0x8001
    // and its value 2, w as 0x8003 alone, and c as 0x8001 and 3.
    for (int x : {0x01, 0x80, 2, 0, 0, 0, 0x03, 0x80, 0x01, 0x80, 3, 0, 0, 0}) expected.push_back(BYTE(x));
    EXPECT_EQ(bytes, expected);

    Load(bytes, [](CArchive& ar) {
        std::vector<std::unique_ptr<CObject>> back;
        for (int i = 0; i < 5; ++i) back.emplace_back(ar.ReadObject(nullptr));
        // Places 0, 2 and 4 hold the values 1, 2 and 3.
        for (int i : {0, 2, 4}) EXPECT_EQ(static_cast<TestLeaf&>(*back[size_t(i)]).value, i / 2 + 1);
        for (int i : {1, 3}) EXPECT_EQ(static_cast<TestVersioned&>(*back[size_t(i)]).schemaSeen, 3u);
    });
    // After a class, a class tag that names an object is still refused.
    std::vector<BYTE> damaged(bytes.begin(), bytes.begin() + 18);
    for (int x : {0x02, 0x80}) damaged.push_back(BYTE(x));
    Load(damaged, [](CArchive& ar) {
        std::unique_ptr<CObject> first(ar.ReadObject(nullptr));
        try {
            std::unique_ptr<CObject> second(ar.ReadObject(nullptr));
            ADD_FAILURE() << "loaded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        }
    });
}

TEST(Archive, ATypeWithoutAClassOfItsOwnStoresAsItsClassInAnyOrder) {
    // Derives from TestLeaf without a class of its own, so its records are TestLeaf's; stored between
    // TestLeafs, after another class and inside a list of them.
    struct PlainLeaf : TestLeaf {
        using TestLeaf::TestLeaf;
    };
    TestLeaf a(1), c(3), e(5), b2(2), d2(4);
    PlainLeaf b(2), d(4);
    TestVersioned v;
    // Stores one fixed sequence in which only the second and fourth objects vary. The list repeats
    // three objects stored before it, so its elements come out as back references.
    const auto store = [&](CObject* second, CObject* fourth) {
        CObList list;
        for (CObject* obj : {static_cast<CObject*>(&a), second, fourth}) list.AddTail(obj);
        auto bytes = Store([&](CArchive& ar) { ar << &a << second << &v << fourth << &c << &e << &list; });
        // The elements are locals of the test and some are stored again by the next call, so the
        // list lets go of them before it is destroyed.
        list.RemoveAll();
        return bytes;
    };
    // The values match pair by pair, 2 and 4, and only the C++ type differs, so equal bytes mean
    // that PlainLeaf leaves no trace of its own.
    EXPECT_EQ(store(&b, &d), store(&b2, &d2));
}

TEST(Archive, RefusesUnknownClassesWrongSchemasAndWrongKinds) {
    auto unknown = Concat(Bytes({0xFF, 0xFF, 0x01, 0x00, 0x04, 0x00}), "Nope");
    auto wrongSchema = Concat(Bytes({0xFF, 0xFF, 0x05, 0x00, 0x08, 0x00}), "TestLeaf");
    TestNode node;
    auto node_bytes = Store([&](CArchive& ar) { ar << &node; });
    // node_bytes is a well-formed record, refused because a TestLeaf is asked for. The last two
    // cases name object 5 and class 3 in an archive that has loaded nothing yet.
    struct Case {
        std::vector<BYTE> bytes;
        int cause;
    } cases[] = {{unknown, CArchiveException::badClass},
                 {wrongSchema, CArchiveException::badSchema},
                 {node_bytes, CArchiveException::badClass},
                 {Bytes({0x05, 0x00}), CArchiveException::badIndex},
                 {Bytes({0x03, 0x80}), CArchiveException::badIndex}};
    for (const Case& c : cases) {
        try {
            Load(c.bytes, [](CArchive& ar) {
                TestLeaf* leaf = nullptr;
                ar >> leaf;
                delete leaf;
            });
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would end the
            // test.
            ADD_FAILURE() << "loaded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
    }
}

TEST(Archive, ListsAndArraysStoreTheirCountThenEachElement) {
    CObList list;
    list.AddTail(new TestLeaf(1));
    list.AddTail(new TestLeaf(2));
    auto bytes = Store([&](CArchive& ar) { ar << &list; });
    auto expected = Concat(Bytes({0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00}), "CObList");
    // 02 00 is the element count. Then comes the class record of TestLeaf: FF FF for a new class,
    // schema 2 and a name of 8 letters.
    for (int v : {2, 0, 0xFF, 0xFF, 2, 0, 8, 0}) expected.push_back(BYTE(v));
    expected = Concat(expected, "TestLeaf");
    for (int v : {1, 0, 0, 0, 0x03, 0x80, 2, 0, 0, 0}) expected.push_back(BYTE(v));  // class 3 after list class and list
    EXPECT_EQ(bytes, expected);
}

TEST(Archive, ATruncatedGraphThrowsAtEveryCutAndFreesWhatItBuilt) {
    std::unique_ptr<TestNode> root(MakeTestGraph());
    auto bytes = Store([&](CArchive& ar) { ar << root.get(); });
    // Taken after the graph is built, because root stays alive throughout and its objects belong
    // to the count.
    const int before = TestNode::alive + TestLeaf::alive;
    // Stops one byte short of the full length; the complete bytes must load and are checked after
    // the loop.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<BYTE> part(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut));
        EXPECT_THROW(Load(part, [](CArchive& ar) {
                         TestNode* n = nullptr;
                         ar >> n;
                         // Reached only if a shortened graph loads after all; freeing it then
                         // keeps the counts right for the next cut.
                         delete n;
                     }),
                     CArchiveException)
            << "cut at " << cut;
        EXPECT_EQ(TestNode::alive + TestLeaf::alive, before) << "cut at " << cut;
    }
    Load(bytes, [&](CArchive& ar) {
        TestNode* n = nullptr;
        ar >> n;
        std::unique_ptr<TestNode> own(n);
        EXPECT_EQ(Describe(*n), Describe(*root));
    });
}

TEST(Archive, AnArrayOfRecordsWithObjectsInsideThrowsAtEveryCutAndFreesWhatItBuilt) {
    // Runs of one class broken by others and by the objects each record holds, whose classes come between
    // two records of the run; a versioned class after them must still see its own schema.
    CObArray many;
    for (int i = 0; i < 3; ++i) many.Add(new TestLeaf(i));
    for (int i = 0; i < 3; ++i) many.Add(MakeTestGraph());
    many.Add(new TestVersioned);
    many.Add(new TestVersioned);
    many.Add(new TestLeaf(7));
    many.Add(nullptr);
    many.Add(new TestLeaf(8));
    auto bytes = Store([&](CArchive& ar) { ar << &many; });
    // Places 6 and 7 are the two TestVersioned, after three leaves and three graphs. The loaded
    // copies record the schema they were read with, so the originals are set to 3 for the
    // descriptions to match.
    for (int i : {6, 7}) static_cast<TestVersioned*>(many[i])->schemaSeen = 3;
    // Whatever is neither null, TestNode nor TestLeaf is cast to TestVersioned unchecked, so
    // another type in the array needs a branch of its own.
    const auto describe = [](const CObArray& array) {
        std::string s;
        for (int i = 0; i < array.GetSize(); ++i) {
            const CObject* obj = array[i];
            if (!obj)
                s += "null";
            else if (const auto* node = dynamic_cast<const TestNode*>(obj))
                s += Describe(*node);
            else if (const auto* leaf = dynamic_cast<const TestLeaf*>(obj))
                s += std::to_string(leaf->value);
            else
                s += "v" + std::to_string(static_cast<const TestVersioned*>(obj)->schemaSeen);
            s += ";";
        }
        return s;
    };
    // Includes the objects held by many, which live until the test ends; only the partly loaded
    // copies may come and go.
    const int before = TestNode::alive + TestLeaf::alive;
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<BYTE> part(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut));
        EXPECT_THROW(Load(part, [](CArchive& ar) {
                         CObArray* back = nullptr;
                         ar >> back;
                         delete back;
                     }),
                     CArchiveException)
            << "cut at " << cut;
        EXPECT_EQ(TestNode::alive + TestLeaf::alive, before) << "cut at " << cut;
    }
    Load(bytes, [&](CArchive& ar) {
        CObArray* back = nullptr;
        ar >> back;
        std::unique_ptr<CObArray> own(back);
        EXPECT_EQ(describe(*back), describe(many));
        EXPECT_EQ(ar.GetObjectSchema(), 0xFFFFFFFFu);
        EXPECT_EQ(ar.Remaining(), 0u);
    });
}

TEST(Archive, StoresThroughAFileAndReadsItBack) {
    std::string path = std::string(getenv("ORNVIK_HOME")) + "/graph.bin";
    std::unique_ptr<TestNode> root(MakeTestGraph());
    {
        CFile f(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store);
        ar << root.get();
        ar.Close();
    }
    CFile f(path.c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    TestNode* n = nullptr;
    ar >> n;
    std::unique_ptr<TestNode> own(n);
    // Compares descriptions, since the loaded graph consists of new objects at other addresses.
    EXPECT_EQ(Describe(*n), Describe(*root));
}

TEST(Archive, WritesAMemoryFileInPlaceAsItWritesAFileOnDisk) {
    // Each case: the bytes the file holds, where the archive starts writing, and whether it writes beside the
    // file (a flush, bytes written to the file directly, then more) and is left unclosed. The archive's bytes
    // run over several windows, with a string longer than one, so the memory file's room is taken and
    // given back many times.
    struct Case {
        const char* name;
        std::size_t held;
        std::int64_t at;
        bool beside;
    };
    const Case cases[] = {
        {"empty", 0, 0, false},
        {"after a header", 40, 40, false},
        {"over a longer file, keeping its tail", 400000, 0, false},
        {"from the middle past the end", 1000, 500, true},
        {"beside direct writes, unclosed", 0, 0, true},
    };
    const std::string path = std::string(getenv("ORNVIK_HOME")) + "/inplace.bin";
    for (const Case& c : cases) {
        std::vector<BYTE> held(c.held);
        // 7 is odd, so the pattern runs through all 256 byte values before it repeats (1, 8, 15
        // and so on), and a byte kept from the wrong place is likely to show.
        for (std::size_t i = 0; i < held.size(); ++i) held[i] = BYTE(i * 7 + 1);
        // The file's position after the archive is done with it.
        const auto write = [&](CFile& f) {
            if (!held.empty()) f.Write(held.data(), UINT(held.size()));
            // Sets where the archive begins. Starting at 0 in the 400000-byte file, it writes
            // 270000 bytes of numbers, 100007 for the long string with its prefix and 4 for "end",
            // 370011 in all, so the last 29989 old bytes must remain.
            f.Seek(c.at, CFile::begin);
            {
                CArchive ar(&f, CArchive::store);
                // Each turn writes 9 bytes, so the numbers keep shifting against any even buffer
                // boundary.
                for (int i = 0; i < 30000; ++i) ar << double(i) * 0.5 << BYTE(i);
                ar << CString(std::string(100000, 'q')) << CString("end");
                if (c.beside) {
                    // Without the flush, bytes still held by the archive would reach the file
                    // after the direct write instead of before it.
                    ar.Flush();
                    f.Write("beside", 6);
                    // No Close follows in this branch, so the archive is finished by its
                    // destructor, still before the position is read.
                    for (int i = 0; i < 20000; ++i) ar << std::int32_t(i);
                } else {
                    ar.Close();
                }
            }
            return f.GetPosition();
        };
        CMemFile memory;
        const std::uint64_t inMemory = write(memory);
        std::uint64_t onDisk;
        {
            CFile disk(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
            onDisk = write(disk);
        }
        // The disk file has left its scope by now, so it is closed before it is read back.
        EXPECT_EQ(memory.Data(), ReadWholeFile(path.c_str())) << c.name;
        EXPECT_EQ(inMemory, onDisk) << c.name;
    }
}

TEST(File, OpenFailuresCarryTheirCause) {
    CFile f;
    CFileException e;
    EXPECT_FALSE(f.Open("/nonexistent-folder/x.ovk", CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(e.GetErrorMessage(), "The file could not be located.");
    EXPECT_EQ(CFileException(CFileException::none).GetErrorMessage(), "No error occurred.");
    EXPECT_EQ(CFileException(CFileException::genericException).GetErrorMessage(), "An unknown error occurred...!");
    // Open returns false and fills in the exception it was given; the constructor has no result to
    // return and throws.
    EXPECT_THROW(CFile("/nonexistent-folder/x.ovk", CFile::modeRead), CFileException);
}

TEST(File, AReportNamesTheFileAndTheSystemsReasonBelowTheMessage) {
    const std::string home = getenv("ORNVIK_HOME");
    // ENOENT has two answers, so the reason depends on the path as well as the error number: home
    // exists, which makes part.OVK the missing piece, while under gone the folder is missing and
    // is named.
    const struct {
        int osError;
        CString path;
        CString reason;
    } cases[] = {
        {EACCES, home + "/part.OVK", "permission denied"},
        {EPERM, home + "/part.OVK", "permission denied"},
        {EISDIR, home, "is a folder"},
        {ENOENT, home + "/part.OVK", "no such file"},
        {ENOENT, home + "/gone/part.OVK", "no such folder: " + home + "/gone"},
        {ENOTDIR, home + "/part.OVK/x", "a part of the path is not a folder"},
        {EROFS, home + "/part.OVK", "the file system is read-only"},
        {ENOSPC, home + "/part.OVK", "no space left on the device"},
    };
    for (const auto& c : cases) EXPECT_EQ(FileErrorReason(c.osError, c.path), c.reason) << c.osError;

    // The cause chosen from EACCES gives the first line of the report; the path and the reason
    // make up the second.
    const CFileException denied(CFileException::OsErrorToCause(EACCES), EACCES, home + "/part.OVK");
    EXPECT_EQ(denied.GetReportMessage(), "The file could not be accessed.\n" + home + "/part.OVK: permission denied");
    // With no path or system error to report, the message stands alone, without a second line.
    EXPECT_EQ(CFileException(CFileException::diskFull).GetReportMessage(), "The disk is full.");

    // Opened for reading or for writing, a folder is refused access.
    CFile f;
    CFileException e;
    // The system lets a folder be opened read-only and refuses it with EISDIR only for writing, so
    // the read case depends on a check beyond the plain open.
    for (UINT mode : {UINT(CFile::modeRead), UINT(CFile::modeWrite)}) {
        EXPECT_FALSE(f.Open(home.c_str(), mode, &e));
        EXPECT_EQ(e.GetReportMessage(), "The file could not be accessed.\n" + home + ": is a folder") << mode;
    }
    // The same exception object is used again, so a failed Open must replace the folder's path and
    // reason left by the loop.
    EXPECT_FALSE(f.Open((home + "/gone/part.OVK").c_str(), CFile::modeRead, &e));
    EXPECT_EQ(e.GetReportMessage(), "The file could not be located.\n" + home + "/gone/part.OVK: no such folder: " + home +
                                        "/gone");
}
