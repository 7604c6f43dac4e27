// The tools of the editor. A tool is a file of its own in this folder that defines its maker; it joins
// the editor by its maker's name in the list below, which also gives the order of the Tools menu and
// the tool bar (the first is the tool at every start).
#include "ui/tools/ToolBox.h"

namespace zq {

ToolMaker MakeBrushTool, MakeLineTool, MakeRectangleOutlineTool, MakeFilledRectangleTool, MakeFloodFillTool,
    MakeSelectTool, MakeStampTool;

void RegisterTools(ToolBox& box)
{
    for (ToolMaker* const make :
         {MakeBrushTool, MakeLineTool, MakeRectangleOutlineTool, MakeFilledRectangleTool, MakeFloodFillTool,
          MakeSelectTool, MakeStampTool})
        box.Add(make(box.Context()));
}

} // namespace zq
