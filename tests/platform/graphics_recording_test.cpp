// The shape record of the graphics device: one shape per drawing call, in
// screen coordinates, the calls inside another not counted, and a clear
// screen dropping what came before.
#include "platform/graphics_recording.h"

#include <gtest/gtest.h>

namespace gfx = plat::gfx;

namespace {

class GraphicsRecordingTest : public testing::Test {
  protected:
    void SetUp() override {
        int16_t driver = gfx::kVga, mode = 2;
        gfx::open(driver, mode, "");
        ASSERT_EQ(gfx::result(), gfx::kOk);
        gfx::startShapeRecording();
    }
    void TearDown() override {
        gfx::stopShapeRecording();
        gfx::close();
    }
};

TEST_F(GraphicsRecordingTest, EachCallIsOneShapeInScreenCoordinates) {
    gfx::setViewport(100, 50, 300, 250, true);
    gfx::setColour(14);
    gfx::line(0, 0, 10, 5);
    gfx::rectangle(1, 1, 20, 20);  // four lines inside one call: still lines, one each
    gfx::circle(50, 60, 10);
    gfx::setFillStyle(gfx::kSolidFill, 4);
    gfx::fillEllipse(70, 80, 5, 3);  // its spans and outline belong to it
    gfx::bar(2, 3, 4, 5);
    gfx::setTextStyle(gfx::kTriplexFont, 0, 0);
    gfx::outTextXY(10, 10, "Sun");  // its strokes are lines inside the text
    gfx::putPixel(7, 8, 9);
    const auto& shapes = gfx::recordedShapes();
    ASSERT_EQ(shapes.size(), 10u);
    EXPECT_EQ(shapes[0].kind, gfx::ShapeKind::Line);
    EXPECT_EQ(shapes[0].x1, 100);
    EXPECT_EQ(shapes[0].y2, 55);
    EXPECT_EQ(shapes[0].colour, 14);
    EXPECT_TRUE(shapes[0].clip.clip);
    EXPECT_EQ(shapes[0].clip.right, 300);
    EXPECT_EQ(shapes[5].kind, gfx::ShapeKind::Arc);
    EXPECT_EQ(shapes[5].x1, 150);
    EXPECT_EQ(shapes[6].kind, gfx::ShapeKind::FilledEllipse);
    EXPECT_EQ(shapes[6].fillColour, 4);
    EXPECT_EQ(shapes[7].kind, gfx::ShapeKind::Box);
    EXPECT_EQ(shapes[8].kind, gfx::ShapeKind::Text);
    EXPECT_EQ(shapes[8].text, "Sun");
    EXPECT_GT(shapes[8].x2, shapes[8].x1);
    EXPECT_EQ(shapes[9].kind, gfx::ShapeKind::Box);
    EXPECT_EQ(shapes[9].x1, 107);
    EXPECT_EQ(shapes[9].fillColour, 9);
}

TEST_F(GraphicsRecordingTest, AClearScreenDropsEarlierShapesAndAFloodFillIsOneArea) {
    gfx::setColour(15);
    gfx::line(0, 0, 5, 5);
    gfx::clearDevice();
    gfx::setColour(15);
    gfx::rectangle(10, 10, 20, 14);
    gfx::setFillStyle(gfx::kSolidFill, 2);
    gfx::floodFill(15, 12, 15);
    const auto& shapes = gfx::recordedShapes();
    ASSERT_EQ(shapes.size(), 6u);  // the clear, four sides, the area
    EXPECT_EQ(shapes[0].kind, gfx::ShapeKind::Clear);
    const gfx::RecordedShape& area = shapes.back();
    EXPECT_EQ(area.kind, gfx::ShapeKind::Area);
    EXPECT_EQ(area.fillColour, 2);
    EXPECT_EQ(area.colour, 15);        // the border it stopped at
    EXPECT_EQ(area.x1, 15);            // the seed
    ASSERT_EQ(area.spans.size(), 3u);  // rows 11 to 13, columns 11 to 19
    for (const gfx::ShapeSpan& span : area.spans) {
        EXPECT_EQ(span.x1, 11);
        EXPECT_EQ(span.x2, 19);
    }
}

// A caller's symbol: one marker at its point in screen coordinates, covering
// the pixels drawn inside it; none while recording is off.
TEST_F(GraphicsRecordingTest, AMarkerCoversTheCallsInsideIt) {
    gfx::setViewport(100, 50, 300, 250, true);
    {
        const gfx::MarkerScope marker(3, 200, 10, 20, 0x1E);
        gfx::putPixel(10, 20, 14);
        gfx::putPixel(11, 20, 14);
    }
    gfx::putPixel(1, 1, 2);
    const auto& shapes = gfx::recordedShapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].kind, gfx::ShapeKind::Marker);
    EXPECT_EQ(shapes[0].marker, 3);
    EXPECT_EQ(shapes[0].markerArgument, 200);
    EXPECT_EQ(shapes[0].x1, 110);
    EXPECT_EQ(shapes[0].y1, 70);
    EXPECT_EQ(shapes[0].colour, 14);  // masked to the mode's colours
    EXPECT_EQ(shapes[1].kind, gfx::ShapeKind::Box);
    gfx::stopShapeRecording();
    { const gfx::MarkerScope ignored(1, 0, 0, 0, 15); }
    EXPECT_EQ(gfx::recordedShapes().size(), 2u);
}

// Stroked text keeps its scales, so that a writer can draw its strokes.
TEST_F(GraphicsRecordingTest, StrokedTextRecordsItsScales) {
    gfx::setTextStyle(gfx::kTriplexFont, 0, 0);
    gfx::setUserCharSize(1, 1, 1, 1);
    gfx::outTextXY(10, 10, "Io");
    gfx::setUserCharSize(3, 1, 1, 1);
    gfx::outTextXY(10, 40, "Io");
    const auto& shapes = gfx::recordedShapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_DOUBLE_EQ(shapes[1].strokeScaleX, 3 * shapes[0].strokeScaleX);
    EXPECT_DOUBLE_EQ(shapes[1].strokeScaleY, shapes[0].strokeScaleY);
    const double height = shapes[0].y2 - shapes[0].y1 + 1;
    EXPECT_DOUBLE_EQ(shapes[0].strokeScaleY * (gfx::kStrokeBottomUnits - gfx::kStrokeTopUnits), height - 1);
}

TEST_F(GraphicsRecordingTest, NothingIsRecordedWhileRecordingIsOff) {
    gfx::stopShapeRecording();
    gfx::line(0, 0, 5, 5);
    EXPECT_TRUE(gfx::recordedShapes().empty());
}

}  // namespace
