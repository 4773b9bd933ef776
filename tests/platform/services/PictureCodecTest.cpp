#include <gtest/gtest.h>

#include <span>

#include "PictureFixtures.h"
#include "platform/services/PictureCodec.h"

namespace zk::test {
namespace {

TEST(PictureCodec, DecodesPngAndJpegTopRowFirst) {
  std::string error;
  PictureRef png = DecodePicture(AsBytes(EncodePng(300, 200)), 2048, error);
  ASSERT_TRUE(png) << error;
  EXPECT_EQ(png->width, 300);
  EXPECT_EQ(png->height, 200);
  ASSERT_EQ(png->rgba.size(), 300u * 200u * 4u);
  EXPECT_EQ(png->GetPixel(0, 0), Color::FromBytes(0, 0, 7));
  EXPECT_EQ(png->GetPixel(299, 199), Color::FromBytes(299 & 255, 199, 7));

  PictureRef jpeg = DecodePicture(AsBytes(EncodeJpeg(64, 48)), 2048, error);
  ASSERT_TRUE(jpeg) << error;
  EXPECT_EQ(jpeg->width, 64);
  EXPECT_EQ(jpeg->height, 48);
  EXPECT_EQ(jpeg->rgba.size(), 64u * 48u * 4u);
}

TEST(PictureCodec, RefusesOtherFormatsBrokenDataAndOversizedPictures) {
  std::string png = EncodePng(40, 30);
  // The chunk after the header (IDAT) claims 1.5 GiB in a file of a few hundred bytes.
  std::string lying = png;
  ASSERT_EQ(lying.substr(37, 4), "IDAT");
  lying.replace(33, 4, std::string("\x60\x00\x00\x00", 4));
  // A code table of 16 x 17 = 272 codes, more than a table holds (256).
  std::string crowded = std::string("\xff\xd8\xff\xc4\x01\x23\x00", 7) + std::string(16, '\x11') +
                        std::string(272, '\0') + "\xff\xd9";
  // A scan that decodes its first component with a DC table no segment defined.
  std::string undefinedTable = EncodeJpeg(16, 16);
  const size_t scan = undefinedTable.find("\xff\xda");
  ASSERT_NE(scan, std::string::npos);
  undefinedTable[scan + 6] = '\x30';
  struct Case {
    const char* name;
    std::string bytes;
    int maxSide;
    const char* reason;
  } cases[] = {
      {"empty", "", 2048, "not a PNG or JPEG"},
      {"text", "Done", 2048, "not a PNG or JPEG"},
      {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00", 2048, "not a PNG or JPEG"},
      {"bmp", "BM" + std::string(60, '\0'), 2048, "not a PNG or JPEG"},
      {"truncated png", png.substr(0, png.size() / 2), 2048, "broken picture"},
      {"png header only", png.substr(0, 12), 2048, "broken picture"},
      {"chunk longer than the file", lying, 2048, "a chunk is longer than the data"},
      {"file ends after such a chunk's header", lying.substr(0, 41), 2048, "a chunk is longer than the data"},
      {"jpeg code table over 256 codes", crowded, 2048, "code table is missing or does not fit"},
      {"jpeg scan with an undefined table", undefinedTable, 2048, "code table is missing or does not fit"},
      {"too wide", EncodePng(2049, 2), 2048, "larger than 2048 x 2048"},
      {"too tall for a small limit", png, 20, "larger than 20 x 20"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(DecodePicture(AsBytes(c.bytes), c.maxSide, error), nullptr) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(PictureCodec, CutsRegionsMeasuredFromTheLowerLeftCorner) {
  std::string error;
  PictureRef big = DecodePicture(AsBytes(EncodePng(300, 200)), 2048, error);
  ASSERT_TRUE(big);
  // The avatar cut: the lower-left 128 x 128 pixels.
  PictureRef cut = CutPicture(*big, 0, 0, std::min(big->width, 128), std::min(big->height, 128));
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->width, 128);
  EXPECT_EQ(cut->height, 128);
  EXPECT_EQ(cut->GetPixel(0, 0), Color::FromBytes(0, 200 - 128, 7));  // its top-left pixel
  EXPECT_EQ(cut->GetPixel(127, 127), Color::FromBytes(127, 199, 7));  // the source's bottom row

  PictureRef small = DecodePicture(AsBytes(EncodePng(64, 64)), 2048, error);
  PictureRef whole = CutPicture(*small, 0, 0, std::min(small->width, 128), std::min(small->height, 128));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->width, 64);
  EXPECT_EQ(whole->rgba, small->rgba);

  PictureRef inner = CutPicture(*big, 10, 20, 5, 4);  // x 10..14, rows 20..23 from the bottom
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->GetPixel(0, 3), Color::FromBytes(10, 199 - 20, 7));
  EXPECT_EQ(inner->GetPixel(4, 0), Color::FromBytes(14, 199 - 23, 7));
  PictureRef clipped = CutPicture(*big, 290, -5, 50, 10);
  ASSERT_TRUE(clipped);
  EXPECT_EQ(clipped->width, 10);
  EXPECT_EQ(clipped->height, 5);
  EXPECT_EQ(CutPicture(*big, 300, 0, 10, 10), nullptr);
}

}  // namespace
}  // namespace zk::test
